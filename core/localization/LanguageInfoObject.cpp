/*
 * Reads XML and pairs up the elements inside "resources" into the list of languages. Elements are
 * first gathered as plain names, then taken two at a time.
 */
#include "core/localization/LanguageInfoObject.h"

#include <pugixml.hpp>

#include "core/localization/XmlTextContent.h"
#include "engine/log/Log.h"

namespace skyvane {
namespace {

std::string NameOf(const pugi::xml_node& element) {
    if (!element.first_attribute()) {
        return {};
    }
    return XmlTextContent(element);
}

}  // namespace

std::vector<LanguageInfoObject> ReadLanguageList(std::string_view xml) {
    std::vector<LanguageInfoObject> languages;
    pugi::xml_document document;
    // parse_fragment accepts text without a root element, so an empty text gives an empty list
    // with no warning.
    pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) {
        engine::Log::Warning(std::string("Cannot read the list of languages: ") +
                             parsed.description());
        return languages;
    }
    for (pugi::xml_node resources : document.children("resources")) {
        // Names are gathered per "resources" element, so a pair never spans two of them.
        std::vector<std::string> names;
        for (pugi::xml_node element : resources.children()) {
            if (element.type() == pugi::node_element) {
                names.push_back(NameOf(element));
            }
        }
        // Five names give the pairs 0-1 and 2-3 and drop the fifth; writing i + 1 avoids the
        // unsigned wrap of size() - 1 on an empty list.
        for (std::size_t i = 0; i + 1 < names.size(); i += 2) {
            languages.push_back({names[i], names[i + 1]});
        }
    }
    return languages;
}

}  // namespace skyvane
