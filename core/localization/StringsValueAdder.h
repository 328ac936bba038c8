#pragma once
// An authoring aid for the base string table: placed on an object that carries a translatable
// component, it reads that component's key and its label's current text and, when the base table
// lacks the key, writes the pair into the base table file. The file is a setting; by default it is
// the source tree's table, so an added string is part of the next build.
#include <filesystem>
#include <string>

#include "core/localization/StringTable.h"
#include "engine/core/Component.h"

namespace skyvane {

class StringsValueAdder : public engine::Component {
public:
    // The base table file that additions are written to.
    static std::filesystem::path mainLanguageFile;

    std::string key;
    std::string stringValue;
    bool keyExists = false;
    bool canWork = false;

    // The base table as written, without unescaping.
    static StringTable originalText;

    void FetchStringFromFile();
    bool IsKeyFound() const { return keyExists; }
    bool IsKeyNotEmpty() const { return !key.empty(); }
    void AddStringToOriginalXML();

    // Sets the text of every entry of key in the base table file, or appends a new entry.
    static void AddValueToMainLanguageFile(const std::string& key, const std::string& value);
};

}  // namespace skyvane
