#pragma once
// A field that holds one line of the player's text: the text, shown in the field's label when it
// has one, over the field's background, the image on the field's own object. The text changes
// only through SetText: the desktop build has no on-screen keyboard to write into it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Component {
public:
    // The label that shows the text; may be unset.
    Ref<Text> textComponent;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) {
        m_text = std::move(text);
        if (textComponent) {
            textComponent->SetText(m_text);
        }
    }
    // The field's background: the image on its own object, none without one.
    Image* image() const { return gameObject().GetComponent<Image>(); }

private:
    std::string m_text;
};

}  // namespace engine
