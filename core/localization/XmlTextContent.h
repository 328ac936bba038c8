#pragma once
// The text content of an XML node, as the tables read it: its own text, or the texts of all its
// descendants in document order.
#include <pugixml.hpp>

#include <string>

namespace skyvane {

inline std::string XmlTextContent(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return node.value();
    }
    std::string text;
    for (pugi::xml_node child : node.children()) {
        text += XmlTextContent(child);
    }
    return text;
}

}  // namespace skyvane
