/*
 * Command line front end that plays one script in a game session. drive takes the last argument as
 * the script, reads it whole, and fills in the session's options from the script's first line and
 * then from the command line, before the session is created. Script output goes to standard
 * output; a failure goes to standard error and makes the exit code EXIT_FAILURE.
 */
#include "tests/drive/Script.h"

#include <charconv>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kUsage = "usage: drive [--save DIR] [--seed N] [--server PORT|none] [--size WxH] SCRIPT|-";
/// A script's first line may give options in this way.
constexpr std::string_view kOptionsComment = "# options:";

template <class Number>
Number toNumber(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Leftover characters and values too large for Number are both refused, so 70000 is no
    // uint16_t and "12x" is no number.
    if (error != std::errc{} || end != text.end())
        throw std::runtime_error(kUsage);
    return value;
}

void applyOptions(const std::vector<std::string>& arguments, SessionOptions& options)
{
    // Options come as pairs of name and value; an even count keeps arguments[i + 1] within range.
    if (arguments.size() % 2 != 0)
        throw std::runtime_error(kUsage);
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        if (name == "--save")
            options.saveFolder = value;
        else if (name == "--seed")
            options.seed = toNumber<std::uint64_t>(value);
        else if (name == "--server")
            options.serverPort = value == "none" ? kNoServer : toNumber<std::uint16_t>(value);
        else if (const auto x = value.find('x'); name == "--size" && x != value.npos)
            options.window = {toNumber<std::uint16_t>(value.substr(0, x)),
                              toNumber<std::uint16_t>(value.substr(x + 1))};
        else
            throw std::runtime_error(kUsage);
    }
}

std::string readScript(const std::string& name)
{
    std::ifstream file(name);
    if (name != "-" && !file)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}};
}

std::vector<std::string> ownOptions(std::string_view script)
{
    if (!script.starts_with(kOptionsComment))
        return {};
    return engine::splitText(script.substr(0, script.find('\n')).substr(kOptionsComment.size()), ' ');
}

std::string drive(std::vector<std::string> arguments)
{
    if (arguments.empty())
        return kUsage;
    const std::string name = arguments.back();
    arguments.pop_back();
    const std::string text = readScript(name);

    // Graphics are asked for only when the text contains "shot " somewhere, even in a comment.
    SessionOptions options{.graphics = text.find("shot ") != text.npos};
    applyOptions(ownOptions(text), options);
    // Applied second so that the command line overrides the script: --seed 7 here replaces --seed
    // 5 there.
    applyOptions(arguments, options);
    GameSession session(options);
    std::istringstream script(text);
    return runScript(script, name, session, std::cout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string failure;
    try {
        failure = drive({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    if (failure.empty())
        return EXIT_SUCCESS;
    std::cerr << failure << '\n';
    return EXIT_FAILURE;
}
