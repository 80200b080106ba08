/*
 * Drives a play session from lines of text and answers each line that isn't blank with one line of
 * JSON. `run_commands` reads the lines, and `run_command` splits each into words, has `parse` turn
 * them into a function, and runs that function only when no words are left over. Errors thrown on
 * the way become a reply with "ok" false, and the loop goes on. With a record stream, commands
 * that succeeded are written down, and a pilot's run is kept as the single commands it gave.
 */
#include "playtest/commands.h"

#include <climits>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "shell/saved_text.h"

namespace playtest {

using namespace host;
using Json = nlohmann::ordered_json;

namespace {

/// A command's words, taken one by one. Blanks part them and double quotes join them.
class Words {
public:
    // Only a view is kept, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(shell::trimmed(line)) {}

    bool empty() const { return rest_.empty(); }

    std::string word() {
        if (empty())
            throw BadCommand("an argument is missing");
        std::string word;
        bool quoted = false;
        // Quotes may open and close inside a word and are dropped: `a"b c"d` reads as `ab cd`, and
        // `""` is an empty word rather than a missing one.
        for (; !empty() && (quoted || !std::isspace(static_cast<unsigned char>(rest_.front())));
             rest_.remove_prefix(1)) {
            if (rest_.front() == '"')
                quoted = !quoted;
            else
                word += rest_.front();
        }
        if (quoted)
            throw BadCommand("a quote is not closed");
        // Trimming the rest here lets `empty` tell at once whether another argument follows.
        rest_ = shell::trimmed(rest_);
        return word;
    }

    template <class Number>
    Number number(double least = -1e9, double most = 1e9) {
        const std::string text = word();
        const std::optional<Number> value = shell::parse_number<Number>(text);
        // Put as "not within the range", the test also turns away NaN, for which both comparisons
        // are false.
        if (!value || !(*value >= least && *value <= most))
            throw BadCommand(fmt::format("\"{}\" is not a number that fits here", text));
        return *value;
    }

    double seconds() { return number<double>(0, 1e7); }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 pixel() { return {number<float>(), number<float>()}; }
    // Hands over the remaining text with its quotes and leaves nothing behind, so the check for
    // surplus arguments passes.
    std::string_view rest() { return std::exchange(rest_, {}); }

private:
    std::string_view rest_;
};

template <class... Types>
Json to_json(const std::variant<Types...>& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::same_as<T, std::monostate>)
                return nullptr;
            else if constexpr (std::same_as<T, float>)
                return std::stod(fmt::format("{}", held));
            else
                return held;
        },
        value);
}

Json number(float value) {
    return to_json(std::variant<float>{value});
}

// The spelling decides the type: `1` is an int, `1.0` a float and `"1"` a string. Text that isn't
// JSON yields a discarded value instead of an exception, fails every test and ends at the throw,
// as does a whole number outside the range of int.
SavedValue saved_value(std::string_view text) {
    const Json value = Json::parse(text, nullptr, false);
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return value.get<float>();
    if (value.is_number() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX)
        return value.get<int>();
    throw BadCommand("expected an int, a float or a \"string\"");
}

Json list_scenes() {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    Json names = Json::array();
    for (const SceneDef& scene : scene_list().all())
        names.push_back(scene.name);
    return names;
}

Json list_objects() {
    Json objects = Json::array();
    for (Object* root : root_objects()) {
        root->for_each([&](const Object& object) {
            const Vec3 at = object.position();
            objects.push_back({{"name", object.name},
                               {"path", object.path()},
                               {"tag", object.tag},
                               {"active", object.active()},
                               {"position", {number(at.x), number(at.y), number(at.z)}}});
            // Only an object with a label gets the "text" key, added to the entry just pushed.
            if (const Label* label = object.find<Label>())
                objects.back()["text"] = label->text();
        });
    }
    return objects;
}

Json list_controls() {
    Json controls = Json::array();
    for (const Control* control : workable_controls()) {
        const Area area = control->screen_area();
        controls.push_back({{"name", control->object().name},
                            {"kind", control->kind()},
                            {"x", number(area.centre().x)},
                            {"y", number(area.centre().y)},
                            {"w", number(area.size().x)},
                            {"h", number(area.size().y)}});
    }
    return controls;
}

Json list_calls(Session& session) {
    Json calls = Json::array();
    for (const auto& [method, argument] : session.take_calls())
        calls.push_back(Json::array({method, to_json(argument)}));
    return calls;
}

Json state(Session& session) {
    return {{"time_scale", number(time_scale())},
            {"fixed_step", number(fixed_step())},
            {"width", screen::width()},
            {"height", screen::height()},
            {"hash", fmt::format("{:016x}", session.hash())},
            {"sounds", session.take_sounds()},
            {"problems", session.problems()}};
}

Json saved(const std::string& key) {
    const auto found = store().values().find(key);
    // A missing key gives null, and looking it up this way adds nothing to the store.
    return found == store().values().end() ? Json{} : to_json(found->second);
}

/// Reads a command's arguments and returns what carries it out, so that a bad one changes nothing.
std::function<void()> parse(const std::string& command, Words& words, Session& session, Json& reply) {
    if (command == "wait")
        return [&, seconds = words.seconds()] { session.wait(seconds); };
    if (command == "scenes")
        return [&] { reply["scenes"] = list_scenes(); };
    if (command == "load")
        return [&, scene = words.word()] { session.load(scene); };
    if (command == "objects")
        return [&] { reply["objects"] = list_objects(); };
    if (command == "controls")
        return [&] { reply["controls"] = list_controls(); };
    if (command == "down")
        return [&, id = words.number<int>(0), pixel = words.pixel()] { session.down(id, pixel); };
    if (command == "move")
        return [&, id = words.number<int>(0), pixel = words.pixel()] { session.move(id, pixel); };
    if (command == "up")
        return [&, id = words.number<int>(0)] { session.up(id); };
    if (command == "tap")
        return [&, name = words.word()] { session.tap(name); };
    if (command == "type")
        return [&, text = words.word()] { session.type(text); };
    if (command == "tilt")
        return [&, x = words.number<float>()] { session.tilt(x); };
    if (command == "back")
        return [&] { session.back(); };
    if (command == "get")
        return [&, key = words.word()] { reply["value"] = saved(key); };
    // The value is taken as raw text because its quotes matter: `set mode "two words"` stores a
    // string, whereas `word` would have dropped the quotes.
    if (command == "set")
        return [key = words.word(), value = saved_value(words.rest())] { store().set(key, value); };
    if (command == "calls")
        return [&] { reply["calls"] = list_calls(session); };
    // The text is optional. Its check works because the callback's name has already been taken off
    // the line.
    if (command == "answer")
        return [&, callback = words.word(), text = words.empty() ? "" : words.word()] {
            session.answer(callback, text);
        };
    // Unlike `wait`, this accepts negative seconds.
    if (command == "clock")
        return [&, seconds = words.number<double>()] { session.move_clock(seconds); };
    if (command == "pilot")
        return [&, seconds = words.seconds()] { reply["ended"] = session.pilot(seconds); };
    if (command == "shot")
        return [&, file = words.word()] { session.shot(file); };
    if (command == "state")
        return [&] { reply.update(state(session)); };
    throw BadCommand(fmt::format("there is no command \"{}\"", command));
}

Json run_command(Session& session, const std::string& line, std::ostream* record) {
    try {
        Words words{line};
        const std::string command = words.word();
        // Keys keep the order in which they are entered, so these two come first in the reply. The
        // scene is filled in after the command, which may have changed it.
        Json reply{{"ok", true}, {"scene", nullptr}};
        const std::function<void()> carry_out = parse(command, words, session, reply);
        if (!words.empty())
            throw BadCommand("too many arguments");
        carry_out();
        // A command that threw never gets here and so isn't recorded. "pilot" is left out because
        // its own commands were recorded while it ran, and replaying both would play them twice.
        if (record && command != "pilot")
            *record << line << '\n';
        reply["scene"] = scene_name();
        return reply;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

void run_commands(Session& session, std::istream& in, std::ostream& out, std::ostream* record) {
    if (record)
        session.on_pilot_command = [record](const std::string& line) { *record << line << '\n'; };
    for (std::string line; std::getline(in, line);) {
        if (shell::trimmed(line).empty())
            continue;
        // Invalid UTF-8 is replaced, since `dump` would otherwise throw outside the handler in
        // `run_command`. The flush lets a program at the other end read the reply before it sends
        // its next line.
        out << run_command(session, line, record).dump(-1, ' ', false, Json::error_handler_t::replace)
            << std::endl;
        if (record)
            record->flush();
    }
    // The session may outlive the record stream that the hook points to.
    session.on_pilot_command = nullptr;
}

}  // namespace playtest
