/*
 * Reads an XML asset and parses it as UTF-8.
 */
#include "Config/TinyXmlFile.h"

#include "Prelude.h"

TinyXmlFile::TinyXmlFile(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    if (!text)
        return;
    Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (Error()) {
        logMissing("table", file, ErrorDesc());
        // Drops what was parsed before the error, so no reader gets half a table.
        Clear();
    }
}
