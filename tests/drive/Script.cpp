/*
 * Runs a test script line by line against a game session and stops at the first line that fails.
 * runScript hands each line to runLine, which looks its first word up in kCommands and calls the
 * handler found there. Handlers take their arguments in order from a shared Words reader and
 * signal failure by throwing std::runtime_error, which runLine turns into text. Words that a
 * handler leaves unread make the line fail too, so a handler must consume exactly what it accepts.
 */
#include "tests/drive/Script.h"

#include "tests/autoplay/Autoplayer.h"

#include <charconv>
#include <iostream>
#include <map>

using namespace engine;

namespace {

constexpr std::string_view kBlanks = " \t\r";

/// The words of a line that have not been read yet.
class Words {
public:
    // Both ends are trimmed here and skip keeps the front trimmed, so a non-empty m_rest starts
    // and ends with a word. On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0,
    // which leaves nothing.
    explicit Words(std::string_view line) : m_rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { skip(0); }

    bool empty() const { return m_rest.empty(); }
    std::string_view rest() { return std::exchange(m_rest, {}); }
    std::string_view word()
    {
        if (empty())
            throw std::runtime_error("an argument is missing");
        const std::string_view first = m_rest.substr(0, m_rest.find_first_of(kBlanks));
        skip(first.size());
        return first;
    }
    double number()
    {
        const std::string_view text = word();
        double value = 0;
        // The whole word must be read, so "12x" fails. The negated comparison also turns away nan,
        // which from_chars accepts and for which < is false.
        if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || !(std::abs(value) < 1e12))
            throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
        return value;
    }
    float seconds() { return static_cast<float>(std::clamp(number(), 0.0, 1e6)); }
    Vec2 point() { return {number(), number()}; }
    bool holdsOneWord() const { return m_rest.find_first_of(kBlanks) == m_rest.npos; }

private:
    void skip(std::size_t count)
    {
        // At the end of the line find_first_not_of gives npos; min caps it, as remove_prefix must
        // not go past the end.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks, count), m_rest.size()));
    }

    std::string_view m_rest;
};

struct Call {
    GameSession& game;
    Words& words;
    std::ostream& out;
};

void check(bool holds, std::string_view subject, std::string_view actual, std::string_view expected)
{
    if (!holds)
        throw std::runtime_error(
            std::string(subject).append(" is \"").append(actual).append("\", not \"").append(expected).append("\""));
}

std::string_view asNumber(std::string_view value)
{
    // Lets a script write 1 or 0 for a stored "true" or "false", and the other way round.
    return value == "true" ? "1" : value == "false" ? "0" : value;
}

void expectValue(Call call)
{
    const std::string_view key = call.words.word();
    const std::string_view expected = call.words.rest();
    const std::string actual = store().getString(key);
    check(asNumber(actual) == asNumber(expected), key, actual, expected);
}

void expectText(Call call)
{
    const std::string_view path = call.words.word();
    const std::string_view expected = call.words.rest();
    std::string actual = call.game.textOf(path);
    // A script line cannot hold a line break, so a text on two lines is expected with a space in
    // its place.
    std::ranges::replace(actual, '\n', ' ');
    check(actual == expected, path, actual, expected);
}

void setValue(Call call)
{
    const std::string_view key = call.words.word();
    store().setString(key, call.words.rest());
}

void printValue(Call call)
{
    const std::string_view key = call.words.word();
    call.out << key << " = " << store().getString(key) << '\n';
}

void tap(Call call)
{
    if (call.words.holdsOneWord())
        call.game.tap(call.words.word());
    else
        call.game.tapAt(call.words.point());
}

void drag(Call call)
{
    // Read in its own statement because the order in which function arguments are evaluated is
    // unspecified.
    const Vec2 from = call.words.point();
    call.game.drag(from, call.words.point());
}

void autoplay(Call call)
{
    Autoplayer().playOut(call.game, call.words.seconds());
}

const std::map<std::string_view, void (*)(Call)> kCommands{
    {"set", setValue},
    {"clock", [](Call call) { call.game.setClock(static_cast<std::int64_t>(call.words.number())); }},
    {"launch", [](Call call) { call.game.launch(); }},
    {"quit", [](Call call) { call.game.quit(); }},
    {"restart", [](Call call) { call.game.restart(); }},
    {"background", [](Call call) { call.game.runtime().enterBackground(); }},
    {"foreground", [](Call call) { call.game.runtime().enterForeground(); }},
    {"wait", [](Call call) { call.game.wait(call.words.seconds()); }},
    {"until", [](Call call) { call.game.until(call.words.word()); }},
    {"gone", [](Call call) { call.game.untilGone(call.words.word()); }},
    {"tap", tap},
    {"drag", drag},
    {"back", [](Call call) { call.game.back(); }},
    {"backspace", [](Call call) { call.game.pressKey(Key::Backspace); }},
    {"type", [](Call call) { call.game.type(call.words.rest()); }},
    {"autoplay", autoplay},
    {"expect", expectValue},
    {"expect-text", expectText},
    {"get", printValue},
    {"tree", [](Call call) { printVisibleTree(call.out); }},
    {"shot", [](Call call) { call.game.saveShot(call.words.rest()); }},
};

/// Returns what went wrong, if anything.
std::string runLine(std::string_view line, GameSession& session, std::ostream& out)
{
    Words words(line);
    if (words.empty())
        return {};
    const std::string_view name = words.word();
    if (name.starts_with('#'))
        return {};
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        return "unknown command \"" + std::string(name) + '"';
    try {
        // Call refers to words instead of copying it, so what the handler reads is gone when the
        // line is checked for leftovers.
        command->second({session, words, out});
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // This can only be known once the command has run: "launch now" launches and then fails.
    return words.empty() ? "" : "too many arguments";
}

} // namespace

std::string runScript(std::istream& script, const std::string& name, GameSession& session, std::ostream& out)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string failure = runLine(line, session, out);
        out.flush();
        // Missing things noted by the session fail a line whose command went well, and are added
        // to the text of one that failed.
        for (const std::string& missing : session.takeMissing())
            failure += (failure.empty() ? "missing " : "\n  missing ") + missing;
        if (!failure.empty())
            return formatText("%s:%d: %s", name.c_str(), number, failure.c_str());
    }
    return {};
}
