/*
 * Builds and logs the message for a record that could not be read.
 */
#include "core/json/RecordReader.h"

#include "engine/log/Log.h"

namespace skyvane::wire {

void Warning::Log(const nlohmann::json* tree, std::span<const KeyPresence> keys) const {
    if (m_text == nullptr) {
        return;
    }
    std::string text = m_text;
    if (m_detail != nullptr) {
        // A null tree is passed on as JSON null, because the detail function takes a reference.
        text += m_detail(tree != nullptr ? *tree : nlohmann::json(), keys);
    }
    engine::Log::Warning(text);
}

}  // namespace skyvane::wire
