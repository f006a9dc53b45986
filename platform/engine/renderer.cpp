/*
 * Measures text and splits it into lines; nothing is drawn here. Both measures look the font up in
 * the registry, if one has been set: a sprite font takes its size from its sprite, and the rest,
 * an unknown font included, goes to the art letters. layoutText wraps by asking the given renderer
 * for lineWidth, so a backend that overrides the measure also moves the line breaks.
 */
#include "platform/engine/renderer.hpp"

#include <cmath>

#include "platform/art/letters.hpp"
#include "platform/engine/registry.hpp"

namespace eng {

double Renderer::lineWidth(int font, std::string_view line) const {
    const FontInfo* f = registry_ ? registry_->font(font) : nullptr;
    if (f && f->sprite >= 0) {
        const SpriteInfo* s = registry_->sprite(f->sprite);
        double w = s ? s->width : 8;
        // Separation lies between characters, so one is taken off at the end: 3 characters of
        // width 8 with separation 2 give 3 * 10 - 2 = 28. An empty line would otherwise come out
        // as minus the separation.
        return line.empty() ? 0 : static_cast<double>(line.size()) * (w + f->separation) - f->separation;
    }
    // The game's own letters, measured as the window draws them, so that what fits headless fits on screen.
    return art::lettersWidth(line, art::textStyle(std::lround(f ? f->size : 16), f && f->bold));
}

double Renderer::lineHeight(int font) const {
    const FontInfo* f = registry_ ? registry_->font(font) : nullptr;
    if (f && f->sprite >= 0) {
        const SpriteInfo* s = registry_->sprite(f->sprite);
        return s ? s->height : 16;
    }
    return art::textLineHeight(std::lround(f ? f->size : 16));
}

std::vector<std::string> layoutText(const Renderer& r, int font, std::string_view text, double wrapWidth) {
    std::vector<std::string> hard;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            cur += '#';
            ++i;
        } else if (c == '#' || c == '\n') {
            hard.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    // Pushed even when empty, so an empty text still gives one line.
    hard.push_back(cur);
    if (wrapWidth <= 0) return hard;

    std::vector<std::string> lines;
    for (const std::string& line : hard) {
        std::string out;
        std::size_t pos = 0;
        while (pos <= line.size()) {
            std::size_t sp = line.find(' ', pos);
            std::string word = line.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
            std::string trial = out.empty() ? word : out + " " + word;
            // A line exactly as wide as wrapWidth still fits.
            if (!out.empty() && r.lineWidth(font, trial) > wrapWidth) {
                lines.push_back(out);
                out = word;
            } else {
                out = trial;
            }
            if (sp == std::string::npos) break;
            pos = sp + 1;
        }
        lines.push_back(out);
    }
    return lines;
}

} // namespace eng
