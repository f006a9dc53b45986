/*
 * Turns room text into a RoomInfo and back. parseRoomText goes line by line, splits each into
 * words and lets the first choose the statement; the others are read as numbers, as names looked
 * up in the registry, or as pairs of field and value. The registry must therefore hold the game's
 * objects and backgrounds before a room is parsed. A fault is noted with its line number and
 * reading goes on, so a room may be partly filled when ok is false. writeRoomText emits the same
 * statements, with numbers turned back into names.
 */
#include "platform/engine/room_file.hpp"

#include <charconv>
#include <sstream>

namespace eng {

namespace {

// The words of a line, into `out` (kept from line to line, so that its room is made once).
void words(std::string_view line, std::vector<std::string_view>& out) {
    // The words are views into the caller's text, not copies, so they hold only as long as that
    // text does; what outlives the parse is copied into a std::string.
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Blanks at the end of a line leave j equal to i, and no empty word is added for them.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
}

// True only when the whole word is a number: "5x" stops at the x and fails, though out already
// holds 5 by then. So out counts only after a true result.
bool number(std::string_view s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Without a given precision, to_chars writes the shortest text that reads back as the same double,
// so a room written and parsed again keeps its exact values, and 0.1 stays "0.1" in the file.
std::string fmt(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

// The room is not cleared first. What the text leaves out keeps its earlier value, and instances
// are added behind those already listed, so reading the same text twice into one room doubles
// them.
RoomParseResult parseRoomText(std::string_view text, const Registry& registry, RoomInfo& room) {
    RoomParseResult res;
    room.hasData = true;
    int lineNo = 0;
    std::size_t pos = 0;
    std::vector<std::string_view> w;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // On the last line this goes one past the text's size, which ends the loop even when a
        // continue skips the check at its foot.
        pos = end + 1;
        ++lineNo;
        // The cut comes before the split into words, so a '#' inside a word starts a comment too.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        words(line, w);
        // Blank and comment lines have been counted by now, which keeps the numbers in the errors
        // equal to the lines of the file.
        if (w.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            res.ok = false;
            res.errors.push_back("line " + std::to_string(lineNo) + ": " + why);
        };
        // Reads word k and names the word before it on failure: for "size 800", k = 2 is missing
        // and the message names 800. k must lie between 1 and w.size(), or w[k - 1] does not
        // exist.
        auto num = [&](std::size_t k, double& out) {
            if (k >= w.size() || !number(w[k], out)) {
                fail("expected a number after " + std::string(w[k - 1]));
                return false;
            }
            return true;
        };
        std::string_view cmd = w[0];
        double a = 0, b = 0, c = 0, d = 0;
        if (cmd == "size") {
            // Both numbers are read before either is stored, so a faulty size leaves the old one
            // whole.
            if (num(1, a) && num(2, b)) {
                room.width = static_cast<int>(a);
                room.height = static_cast<int>(b);
            }
        } else if (cmd == "speed") {
            if (num(1, a)) room.speed = static_cast<int>(a);
        } else if (cmd == "color") {
            // Red goes in the lowest byte: "color 255 128 0" gives 255 + 128 * 256 = 33023.
            if (num(1, a) && num(2, b) && num(3, c))
                room.backgroundColor = static_cast<int>(a) | (static_cast<int>(b) << 8) | (static_cast<int>(c) << 16);
        } else if (cmd == "views") {
            room.viewsEnabled = w.size() > 1 && w[1] == "on";
        } else if (cmd == "view") {
            if (!num(1, a) || a < 0 || a > 7) {
                fail("view number out of range");
                continue;
            }
            ViewInfo& v = room.views[static_cast<int>(a)];
            // The branch steps k over the field's values and the loop steps it over the name:
            // "port 0 0 640 480" with its name at k = 2 goes on at k = 7. The view is changed in
            // place, so fields ahead of a faulty one stay set.
            for (std::size_t k = 2; k < w.size(); ++k) {
                std::string_view f = w[k];
                if (f == "visible" && num(k + 1, a)) v.visible = a != 0, ++k;
                else if (f == "x" && num(k + 1, a)) v.xview = a, ++k;
                else if (f == "y" && num(k + 1, a)) v.yview = a, ++k;
                else if (f == "w" && num(k + 1, a)) v.wview = a, ++k;
                else if (f == "h" && num(k + 1, a)) v.hview = a, ++k;
                else if (f == "port" && num(k + 1, a) && num(k + 2, b) && num(k + 3, c) && num(k + 4, d)) {
                    v.xport = static_cast<int>(a), v.yport = static_cast<int>(b);
                    v.wport = static_cast<int>(c), v.hport = static_cast<int>(d);
                    k += 4;
                } else if (f == "follow" && k + 1 < w.size()) {
                    // An unknown name leaves follow at -1, which means no object is followed.
                    v.follow = registry.objectNumber(w[k + 1]);
                    if (v.follow < 0) fail("unknown object " + std::string(w[k + 1]));
                    ++k;
                } else if (f == "border" && num(k + 1, a) && num(k + 2, b)) {
                    v.hborder = a, v.vborder = b, k += 2;
                } else if (f == "speed" && num(k + 1, a) && num(k + 2, b)) {
                    v.hspeed = a, v.vspeed = b, k += 2;
                } else {
                    fail("unknown view field " + std::string(f));
                    // How many values belong to an unknown field cannot be told, so the place of
                    // the next field is lost and the line is given up.
                    break;
                }
            }
        } else if (cmd == "background") {
            if (!num(1, a) || a < 0 || a > 7) {
                fail("background number out of range");
                continue;
            }
            BackgroundLayer& l = room.backgrounds[static_cast<int>(a)];
            // Here each field has exactly one value, so the loop can step by two and carry on
            // after an unknown name. A last word without a value is not read.
            for (std::size_t k = 2; k + 1 < w.size(); k += 2) {
                std::string_view f = w[k];
                // Taken before the number check below, since its value is a word.
                if (f == "name") {
                    l.background = registry.backgroundNumber(w[k + 1]);
                    if (l.background < 0) fail("unknown background " + std::string(w[k + 1]));
                    continue;
                }
                if (!num(k + 1, a)) break;
                if (f == "visible") l.visible = a != 0;
                else if (f == "foreground") l.foreground = a != 0;
                else if (f == "x") l.x = a;
                else if (f == "y") l.y = a;
                else if (f == "htile") l.htiled = a != 0;
                else if (f == "vtile") l.vtiled = a != 0;
                else if (f == "stretch") l.stretch = a != 0;
                else if (f == "xscale") l.xscale = a;
                else if (f == "yscale") l.yscale = a;
                else if (f == "hspeed") l.hspeed = a;
                else if (f == "vspeed") l.vspeed = a;
                else if (f == "alpha") l.alpha = a;
                else fail("unknown background field " + std::string(f));
            }
        } else if (cmd == "instance") {
            if (w.size() < 4) {
                fail("an instance needs an object, x and y");
                continue;
            }
            RoomInstance ri;
            ri.object = registry.objectNumber(w[1]);
            if (ri.object < 0) {
                fail("unknown object " + std::string(w[1]));
                continue;
            }
            // The instance joins the room only at the end of this branch, so a bad position leaves
            // no half-made entry behind.
            if (!num(2, ri.x) || !num(3, ri.y)) continue;
            for (std::size_t k = 4; k + 1 < w.size(); k += 2) {
                std::string_view f = w[k];
                // Words that are not one of the three placement fields are kept as text for the
                // object: "xscale 2 length 50" sets ri.xscale to 2 and fields["length"] to "50". A
                // field named twice keeps its last value.
                if (f == "xscale" && number(w[k + 1], a)) ri.xscale = a;
                else if (f == "yscale" && number(w[k + 1], a)) ri.yscale = a;
                else if (f == "angle" && number(w[k + 1], a)) ri.angle = a;
                else ri.fields[std::string(f)] = std::string(w[k + 1]);
            }
            room.instances.push_back(std::move(ri));
        } else {
            fail("unknown statement " + std::string(cmd));
        }
        if (end == text.size()) break;
    }
    return res;
}

std::string writeRoomText(const RoomInfo& room, const Registry& registry) {
    std::ostringstream o;
    // To the parser this line is a comment; the name is not read back from it.
    o << "# room " << room.name << "\n";
    o << "size " << room.width << " " << room.height << "\n";
    o << "speed " << room.speed << "\n";
    o << "color " << (room.backgroundColor & 255) << " " << ((room.backgroundColor >> 8) & 255) << " "
      << ((room.backgroundColor >> 16) & 255) << "\n";
    o << "views " << (room.viewsEnabled ? "on" : "off") << "\n";
    for (int n = 0; n < 8; ++n) {
        const ViewInfo& v = room.views[n];
        // A hidden view is left out with all its settings; read into a fresh room, it has the
        // defaults of ViewInfo.
        if (!v.visible) continue;
        o << "view " << n << " visible 1 x " << fmt(v.xview) << " y " << fmt(v.yview) << " w " << fmt(v.wview)
          << " h " << fmt(v.hview) << " port " << v.xport << " " << v.yport << " " << v.wport << " " << v.hport;
        // For -1 the registry gives null and nothing is written, which reads back as -1.
        if (const ObjectType* t = registry.object(v.follow)) o << " follow " << t->name;
        o << " border " << fmt(v.hborder) << " " << fmt(v.vborder) << " speed " << fmt(v.hspeed) << " "
          << fmt(v.vspeed) << "\n";
    }
    for (int n = 0; n < 8; ++n) {
        const BackgroundLayer& l = room.backgrounds[n];
        const BackgroundInfo* bg = registry.background(l.background);
        if (!bg) continue;
        // The flags are bools, which the stream writes as 0 or 1, the form the parser expects.
        o << "background " << n << " name " << bg->name << " visible " << l.visible << " foreground "
          << l.foreground << " x " << fmt(l.x) << " y " << fmt(l.y) << " htile " << l.htiled << " vtile "
          << l.vtiled << " stretch " << l.stretch << " xscale " << fmt(l.xscale) << " yscale " << fmt(l.yscale)
          << " hspeed " << fmt(l.hspeed) << " vspeed " << fmt(l.vspeed) << " alpha " << fmt(l.alpha) << "\n";
    }
    for (const RoomInstance& ri : room.instances) {
        const ObjectType* t = registry.object(ri.object);
        // The format refers to objects by name, so an entry whose number has no row cannot be
        // written.
        if (!t) continue;
        o << "instance " << t->name << " " << fmt(ri.x) << " " << fmt(ri.y);
        // Values equal to the defaults of RoomInstance are left out, as a fresh entry has them
        // anyway.
        if (ri.xscale != 1) o << " xscale " << fmt(ri.xscale);
        if (ri.yscale != 1) o << " yscale " << fmt(ri.yscale);
        if (ri.angle != 0) o << " angle " << fmt(ri.angle);
        // The map is sorted by field name, so equal rooms give equal text.
        for (auto& [k, v] : ri.fields) o << " " << k << " " << v;
        o << "\n";
    }
    return o.str();
}

} // namespace eng
