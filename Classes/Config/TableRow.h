#pragma once

#include "engine/files/XmlFile.h"

#include <string>
#include <type_traits>
#include <vector>

/// An element of a table file. Its attributes count by position, from 0, whatever their names; what it lacks reads as
/// empty or 0.
class TableRow {
public:
    explicit TableRow(const engine::XmlElement* element) : m_element(element) {}

    std::string text(int position) const;
    int integer(int position) const;
    float real(int position) const;
    TableRow child(int position) const;

    /// Reads the first child, whatever its name, and then its siblings of that name.
    template <class Reader>
    auto rows(const char* name, Reader read) const
    {
        std::vector<std::invoke_result_t<Reader, TableRow>> records;
        for (const engine::XmlElement* row = child(0).m_element; row; row = row->next_sibling(name))
            records.push_back(read(TableRow(row)));
        return records;
    }

private:
    const engine::XmlElement* m_element;
};

/// The rows below a file's root; none, and logged, if it is missing or malformed.
template <class Reader>
auto readTable(std::string_view file, const char* rowName, Reader read)
{
    return TableRow(engine::XmlFile(file).root()).rows(rowName, read);
}
