/*
 * Compares a component's string key with the base string table and writes a missing key, with the
 * label's current text, into the table file. FetchStringFromFile has to run first: it fills the
 * key, the value and the two flags that AddStringToOriginalXML tests before it passes the pair on.
 * The look-up reads the table through the engine's resources, while the addition edits the XML at
 * mainLanguageFile and replaces that file as a whole. The loaded table is static, so instances
 * share it, and an addition does not change it.
 */
#include "core/localization/StringsValueAdder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationTables.h"
#include "core/localization/TranslatableText.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace skyvane {

namespace {

constexpr const char* kMissingMainFile = "Cannot find main language file!";

// Prints the children one after the other, so the node's own tag is not part of the result;
// format_raw adds no indentation or line breaks.
std::string InnerXml(const pugi::xml_node& node) {
    std::ostringstream out;
    for (pugi::xml_node child : node.children()) {
        child.print(out, "", pugi::format_raw);
    }
    return out.str();
}

// Written beside the file and renamed over it, so a failed write leaves the table whole.
bool SaveAtomically(const pugi::xml_document& document, const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // The suffix is appended to the file name, so strings.xml becomes strings.xml.tmp in the same
    // directory and the rename does not have to cross file systems.
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, because some platforms refuse to
        // rename a file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        // Flushing brings out write errors that were still held in the buffer while the old table
        // is in place.
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // The removal reuses error, so its own outcome is ignored: the caller is told of the
        // failed rename either way.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path StringsValueAdder::mainLanguageFile =
    std::filesystem::path(SKYVANE_SOURCE_DIR) / "resources" / "Languages" / "strings.xml";
StringTable StringsValueAdder::originalText;

void StringsValueAdder::FetchStringFromFile() {
    std::optional<std::string> xml = engine::Resources::LoadText(BaseTablePath());
    if (!xml) {
        engine::Log::Error(kMissingMainFile);
        return;
    }
    originalText = ReadStringTable(*xml, BaseTablePath(), TableEscapes::KeepAsWritten);

    // The component types are tried in turn and the first one found supplies the key, so on an
    // object with several of them the interface's rich text wins.
    TextTranslatable* translatable = GetComponent<TranslatableRichTextUI>();
    if (translatable == nullptr) {
        translatable = GetComponent<TranslatableRichText>();
    }
    if (translatable == nullptr) {
        translatable = GetComponent<TranslatableText>();
    }
    if (translatable == nullptr) {
        engine::Log::Warning("Translatable script not found!");
        return;
    }
    key = translatable->stringKey;
    // Without a label the value stays as it was, and the key is still checked.
    if (auto* label = GetComponent<engine::Text>()) {
        stringValue = label->text();
    }
    if (!key.empty()) {
        keyExists = originalText.contains(key);
        if (!keyExists) {
            canWork = true;
        }
    }
}

void StringsValueAdder::AddStringToOriginalXML() {
    engine::Log::Warning("Trying to add string " + key + " with value '" + stringValue +
                         "'. Can work - " + AuxiliaryMethods::BoolToString(canWork) +
                         ", key found - " + AuxiliaryMethods::BoolToString(keyExists) + ".");
    if (canWork && !keyExists && !key.empty()) {
        AddValueToMainLanguageFile(key, stringValue);
        keyExists = true;
    }
}

void StringsValueAdder::AddValueToMainLanguageFile(const std::string& key,
                                                   const std::string& value) {
    // NOTE: the file that is written is also the one read, so several additions in a row all
    // stay, even though the built copy of the table is only refreshed by the next build.
    pugi::xml_document document;
    // parse_default leaves comments and whitespace-only text out of the tree, so the saved file
    // does not carry them and takes its layout from the indent given to save.
    if (!document.load_file(mainLanguageFile.c_str(), pugi::parse_default)) {
        engine::Log::Error(kMissingMainFile);
        return;
    }
    for (pugi::xml_node resources : document.children("resources")) {
        bool updated = false;
        for (pugi::xml_node entry : resources.children()) {
            // An entry is matched by the value of its first attribute, whatever that attribute or
            // the element is called; a child without attributes is skipped.
            pugi::xml_attribute first = entry.first_attribute();
            if (!first || key != first.value()) {
                continue;
            }
            // The value replaces everything the entry held, markup included, not just its
            // first run of text.
            while (pugi::xml_node child = entry.first_child()) {
                entry.remove_child(child);
            }
            // The value goes in as one text node, so markup characters in it are escaped on saving
            // and are read back as text.
            entry.append_child(pugi::node_pcdata).set_value(value.c_str());
            updated = true;
            engine::Log::Warning("[UPDATE] - There is value with key " + key +
                                 " which needs to be updated. New value is:\n" + value);
            engine::Log::Warning("resources, after update: " + InnerXml(resources));
        }
        // The flag belongs to one resources element: with two of them and the key only in the
        // first, the first is updated and the second gets a new entry.
        if (!updated) {
            pugi::xml_node entry = resources.append_child("string");
            entry.append_attribute("name").set_value(key.c_str());
            entry.text().set(value.c_str());
            engine::Log::Warning("[ADD] - There is no value with key " + key +
                                 " in xml files, will add it to them. Value will be:\n" + value);
            engine::Log::Warning("resources, after adding: " + InnerXml(resources));
        }
    }
    if (!SaveAtomically(document, mainLanguageFile)) {
        engine::Log::Error("Cannot write main language file " + mainLanguageFile.string());
    }
}

}  // namespace skyvane
