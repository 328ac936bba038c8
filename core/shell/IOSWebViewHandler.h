#pragma once
// The hook through which iPhone screens show a link inside the application. Other platforms'
// callers open the system browser instead.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class IOSWebViewHandler : public engine::Component {
public:
    static IOSWebViewHandler* Instance();

    void OpenURL(const std::string& url);

private:
    static engine::Ref<IOSWebViewHandler> m_instance;
};

}  // namespace skyvane
