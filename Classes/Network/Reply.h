#pragma once

// Reading the server's JSON. Nothing here throws: what is missing or of the wrong type reads as 0 or empty.

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

const Json::Value& memberOf(const Json::Value& object, const char* key);
/// A real is cut toward zero, and true is 1.
int intOf(const Json::Value& object, const char* key);
/// Nothing unless the member is a number that fits an int; a real is cut toward zero.
std::optional<int> exactIntOf(const Json::Value& object, const char* key);
std::string textOf(const Json::Value& object, const char* key);
const Json::Value& arrayOf(const Json::Value& object, const char* key);

/// One reply of the game server: an "ErrorId" and a "Data" object.
class Reply {
public:
    /// Reads up to the first zero byte.
    explicit Reply(const char* text);

    /// Nothing if the text is not a reply at all. A reply without the member has the error 0.
    std::optional<int> error() const { return m_error; }
    bool succeeded() const { return m_error == 0; }

    int number(const char* key) const { return intOf(m_data, key); }
    /// For what decides a match or a payment: a member that is missing or not a number is no value at all.
    std::optional<int> exactNumber(const char* key) const { return exactIntOf(m_data, key); }
    std::string text(const char* key) const { return textOf(m_data, key); }
    /// Empty unless the member is an array.
    const Json::Value& records(const char* key) const { return arrayOf(m_data, key); }

    /// A single record comes as an array: the last element wins, and an empty array leaves the record alone.
    template <class Record>
    void readRecord(const char* key, Record& record) const
    {
        for (const Json::Value& element : arrayOf(m_data, key))
            record.FromJson(element);
    }

    /// Replaces a rank list. An entry's place is its position in the server's array.
    template <class Entry, class Record>
    void readList(const char* key, std::vector<Entry>& list, Record Entry::*record) const
    {
        list.clear();
        for (const Json::Value& element : arrayOf(m_data, key)) {
            Entry& entry = list.emplace_back();
            entry.nPlace = static_cast<int>(list.size());
            (entry.*record).FromJson(element);
        }
    }

private:
    std::optional<int> m_error;
    Json::Value m_data;
};
