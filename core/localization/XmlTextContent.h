#pragma once
// The text content of an XML node, as the tables read it: its own text, or the texts of all its
// descendants in document order.
#include <pugixml.hpp>

#include <string>

namespace skyvane {

// NOTE: walks the descendants without recursion, since a table from outside may nest elements
// deeper than the stack would hold.
inline std::string XmlTextContent(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return node.value();
    }
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += current.value();
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (current != node) {
            current = current.next_sibling();
        }
    }
    return text;
}

}  // namespace skyvane
