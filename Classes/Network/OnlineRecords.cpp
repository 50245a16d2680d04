/*
 * Converts the server's records from and to JSON with one table per record type, which pairs each
 * key with a pointer to a member. `FromJson` and `ToJson` walk the same table, so a key cannot
 * differ between reading and writing. A new field needs its member in the header and one row here;
 * without the row it is neither read nor written.
 */
#include "Network/OnlineRecords.h"

#include "Network/Reply.h"

#include <algorithm>
#include <climits>
#include <variant>

namespace {

// One row of a table. The variant keeps the member's type along with its place, so a member of a
// type not listed here does not compile until the variant gains that type.
template <class Record>
struct Field {
    const char* key;
    std::variant<std::string Record::*, int Record::*, std::uint16_t Record::*> member;
};

constexpr Field<_tagUserData> kAccountFields[]{
    {"nQobUserId", &_tagUserData::nQobUserId},
    {"szUserKey", &_tagUserData::szUserKey},
    {"szNickName", &_tagUserData::szNickName},
    {"nVipLv", &_tagUserData::nVipLv},
    {"nOnlineTm", &_tagUserData::nOnlineTm},
    {"nSex", &_tagUserData::nSex},
    {"nHid", &_tagUserData::nHid},
};

// These keys carry the leading underscore of their members, except `nHid`, which has none. A key
// has to match exactly to be found.
constexpr Field<_tagWeekRankInfo> kWeekFields[]{
    {"_szNickName", &_tagWeekRankInfo::_szNickName},
    {"_szUsename", &_tagWeekRankInfo::_szUsename},
    {"_nSex", &_tagWeekRankInfo::_nSex},
    {"nHid", &_tagWeekRankInfo::nHid},
    {"_nTTlv", &_tagWeekRankInfo::_nTTlv},
    {"_nWeek", &_tagWeekRankInfo::_nWeek},
    {"_nMaxScore", &_tagWeekRankInfo::_nMaxScore},
    {"_nJoinCount", &_tagWeekRankInfo::_nJoinCount},
    {"_nGetAward", &_tagWeekRankInfo::_nGetAward},
    {"_nVlv", &_tagWeekRankInfo::_nVlv},
    {"_nAA1", &_tagWeekRankInfo::_nAA1},
    {"_nAA2", &_tagWeekRankInfo::_nAA2},
    {"_nAA3", &_tagWeekRankInfo::_nAA3},
};

constexpr Field<_tagRankAward> kAwardFields[]{
    {"nPlace1", &_tagRankAward::nPlace1},
    {"nPlace2", &_tagRankAward::nPlace2},
    {"nPlace3", &_tagRankAward::nPlace3},
    {"nPlace0_50", &_tagRankAward::nPlace0_50},
    {"nPlace50_200", &_tagRankAward::nPlace50_200},
    {"nEnterPrice", &_tagRankAward::nEnterPrice},
    {"nRepeat1", &_tagRankAward::nRepeat1},
    {"nRepeat2", &_tagRankAward::nRepeat2},
    {"nRepeat3", &_tagRankAward::nRepeat3},
    {"nRepeat1Award", &_tagRankAward::nRepeat1Award},
    {"nRepeat2Award", &_tagRankAward::nRepeat2Award},
    {"nRepeat3Award", &_tagRankAward::nRepeat3Award},
};

constexpr Field<_tagTTUserData> kLadderFields[]{
    {"szUserKey", &_tagTTUserData::szUserKey},
    {"szNickName", &_tagTTUserData::szNickName},
    {"nSex", &_tagTTUserData::nSex},
    {"nHid", &_tagTTUserData::nHid},
    {"nSuccessCount", &_tagTTUserData::nSuccessCount},
    {"nFailCount", &_tagTTUserData::nFailCount},
    {"nTiantiLv", &_tagTTUserData::nTiantiLv},
    {"nTTMaxScore", &_tagTTUserData::nTTMaxScore},
    {"fSrate", &_tagTTUserData::fSrate},
    {"nCurS", &_tagTTUserData::nCurS},
    {"nCurF", &_tagTTUserData::nCurF},
};

constexpr Field<_tagDuizhanUserData> kVersusFields[]{
    {"szUserKey", &_tagDuizhanUserData::szUserKey}, {"szNickName", &_tagDuizhanUserData::szNickName},
    {"nSex", &_tagDuizhanUserData::nSex},           {"nVip", &_tagDuizhanUserData::nVip},
    {"nMaxScore", &_tagDuizhanUserData::nMaxScore}, {"nSCount", &_tagDuizhanUserData::nSCount},
    {"nHid", &_tagDuizhanUserData::nHid},           {"nTTLv", &_tagDuizhanUserData::nTTLv},
};

// Whether a negative number from the server is kept or raised to 0.
enum class Numbers { Signed, Unsigned };

// Assigns every member in the table, so the initial values in the header do not survive a read: a
// ladder player whose JSON lacks `nHid` ends up with 0, not 1.
template <class Record, std::size_t count>
void readFields(const Json::Value& object, Record& record, const Field<Record> (&fields)[count], Numbers numbers)
{
    // With INT_MIN as the bound the `max` below changes nothing; with 0 it turns -5 into 0.
    const int lowest = numbers == Numbers::Signed ? INT_MIN : 0;
    for (const Field<Record>& field : fields) {
        std::visit(
            [&]<class T>(T Record::*member) {
                // Text has no bound. For numbers the bound is applied before the cast, since -1
                // cast straight to 16 bits would become 65535. Of a number above 65535 a 16-bit
                // member keeps the low 16 bits, so 65537 is stored as 1.
                if constexpr (std::is_same_v<T, std::string>)
                    record.*member = textOf(object, field.key);
                else
                    record.*member = static_cast<T>(std::max(intOf(object, field.key), lowest));
            },
            field.member);
    }
}

// Sets one key per row and leaves other keys of `object` alone. `object` must be a JSON object or
// null; a null turns into an object at the first write.
template <class Record, std::size_t count>
void writeFields(Json::Value& object, const Record& record, const Field<Record> (&fields)[count])
{
    for (const Field<Record>& field : fields)
        std::visit([&](auto member) { object[field.key] = record.*member; }, field.member);
}

} // namespace

void _tagUserData::FromJson(const Json::Value& object)
{
    readFields(object, *this, kAccountFields, Numbers::Unsigned);
}

void _tagUserData::ToJson(Json::Value& object) const
{
    writeFields(object, *this, kAccountFields);
}

void _tagWeekRankInfo::FromJson(const Json::Value& object)
{
    readFields(object, *this, kWeekFields, Numbers::Unsigned);
}

void _tagWeekRankInfo::ToJson(Json::Value& object) const
{
    writeFields(object, *this, kWeekFields);
}

void _tagRankAward::FromJson(const Json::Value& object)
{
    // Signed, so a negative figure in the table is kept as sent.
    readFields(object, *this, kAwardFields, Numbers::Signed);
}

void _tagRankAward::ToJson(Json::Value& object) const
{
    writeFields(object, *this, kAwardFields);
}

void _tagTTUserData::FromJson(const Json::Value& object)
{
    readFields(object, *this, kLadderFields, Numbers::Signed);
}

void _tagTTUserData::ToJson(Json::Value& object) const
{
    writeFields(object, *this, kLadderFields);
}

void _tagDuizhanUserData::FromJson(const Json::Value& object)
{
    readFields(object, *this, kVersusFields, Numbers::Signed);
}

void _tagDuizhanUserData::ToJson(Json::Value& object) const
{
    writeFields(object, *this, kVersusFields);
}
