/*
 * Reads table elements by position and turns what is missing into an empty string, 0 or an empty
 * row, so chained calls need no checks.
 */
#include "Config/TableRow.h"

#include "Prelude.h"

std::string TableRow::text(int position) const
{
    const auto* attribute = m_element ? m_element->first_attribute() : nullptr;
    for (; attribute && position > 0; --position)
        attribute = attribute->next_attribute();
    return attribute ? std::string(attribute->value(), attribute->value_size()) : "";
}

int TableRow::integer(int position) const
{
    return toInt(text(position));
}

float TableRow::real(int position) const
{
    return toFloat(text(position));
}

TableRow TableRow::child(int position) const
{
    for (const XmlElement* node = m_element ? m_element->first_node() : nullptr; node; node = node->next_sibling()) {
        // Text and comments between elements do not count: position drops only when the node is an
        // element.
        if (node->type() == rapidxml::node_element && position-- == 0)
            return TableRow(node);
    }
    return TableRow(nullptr);
}
