/*
 * Collects the names from all groups of one XML file into a single list, in file order.
 */
#include "Config/TestData.h"

#include "Config/TinyXmlFile.h"

void TestData::Init()
{
    const TinyXmlFile file("desxml/name.xml");
    for (const auto* group = file.FirstChildElement("dict"); group; group = group->NextSiblingElement()) {
        for (const auto* name = group->FirstChildElement("key"); name; name = name->NextSiblingElement()) {
            // GetText gives null for an element without text.
            if (name->GetText())
                m_dqName.emplace_back(name->GetText());
        }
    }
}
