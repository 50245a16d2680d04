#pragma once

#include <tinyxml.h>

#include <string_view>

/// An XML asset that is read by names. It is empty, and logged, if the file is missing or malformed.
class TinyXmlFile : public TiXmlDocument {
public:
    explicit TinyXmlFile(std::string_view file);
};
