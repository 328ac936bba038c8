#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "engine/ui/ILayoutController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::LayoutUtility {

namespace {

// What one component says along an axis; false when it is no layout element.
struct Opinion {
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
    int priority = 0;
};

bool ReadOpinion(const Component& component, int axis, Opinion& opinion) {
    if (const auto* element = dynamic_cast<const ILayoutElement*>(&component)) {
        opinion.min = axis == 0 ? element->minWidth() : element->minHeight();
        opinion.preferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        opinion.flexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
        opinion.priority = element->layoutPriority();
        return true;
    }
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        opinion = {0.0f, ImagePreferredSize(*image, axis), -1.0f, 0};
        return true;
    }
    if (const auto* text = dynamic_cast<const Text*>(&component)) {
        opinion = {0.0f, TextPreferredSize(*text, axis), -1.0f, 0};
        return true;
    }
    return false;
}

// Keeps the value of the highest priority, and the largest among equal priorities.
struct Best {
    float value;
    int priority = INT_MIN;

    void Offer(float candidate, int candidatePriority) {
        if (candidate < 0.0f) {
            return;
        }
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
};

// Decodes the length of the UTF-8 sequence that starts with this byte (1 for broken bytes).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// One measured piece of a line: a word, the spaces after it, or a sprite.
struct Piece {
    float width = 0.0f;
    float height = 0.0f;
    bool space = false;
    bool lineBreak = false;
};

std::vector<Piece> MeasurePieces(const Text& text) {
    std::vector<RichTextRun> runs;
    if (text.richText()) {
        runs = ParseRichText(text.text());
    } else {
        runs.push_back(RichTextRun{});
        runs.back().text = text.text();
    }
    float labelSize = text.fontSizeUsed();
    std::vector<Piece> pieces;
    for (const RichTextRun& run : runs) {
        float size = run.size.value_or(labelSize);
        if (run.kind == RichTextRunKind::Sprite) {
            pieces.push_back({size, size, false, false});
            continue;
        }
        std::string_view characters = run.text;
        for (std::size_t i = 0; i < characters.size();) {
            char c = characters[i];
            if (c == '\n') {
                pieces.push_back({0.0f, size, false, true});
                ++i;
                continue;
            }
            bool space = c == ' ' || c == '\t';
            if (pieces.empty() || pieces.back().lineBreak || pieces.back().space != space) {
                pieces.push_back({0.0f, 0.0f, space, false});
            }
            pieces.back().width += size * kTextCharacterWidth;
            pieces.back().height = std::max(pieces.back().height, size);
            i += SequenceLength(static_cast<unsigned char>(c));
        }
    }
    return pieces;
}

}  // namespace

Sizes GetSizes(const RectTransform& rect, int axis) {
    Best min{0.0f};
    Best preferred{0.0f};
    Best flexible{0.0f};
    for (const auto& component : rect.gameObject().components()) {
        Opinion opinion;
        if (!component->isActiveAndEnabled() || !ReadOpinion(*component, axis, opinion)) {
            continue;
        }
        min.Offer(opinion.min, opinion.priority);
        preferred.Offer(opinion.preferred, opinion.priority);
        flexible.Offer(opinion.flexible, opinion.priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float GetMinSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).min;
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).preferred;
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

float ImagePreferredSize(const Image& image, int axis) {
    const SpritePtr& sprite = image.activeSprite();
    if (!sprite) {
        return 0.0f;
    }
    float pixels = axis == 0 ? sprite->rect.width : sprite->rect.height;
    if (image.type() == Image::Type::Sliced) {
        pixels = axis == 0 ? sprite->border.left + sprite->border.right
                           : sprite->border.bottom + sprite->border.top;
    }
    float perUnit = image.pixelsPerUnit();
    return perUnit > 0.0f ? pixels / perUnit : pixels;
}

float TextPreferredSize(const Text& text, int axis) {
    std::vector<Piece> pieces = MeasurePieces(text);
    float wrapWidth =
        axis == 1 && text.enableWordWrapping() ? text.rectTransform().rect().width : -1.0f;
    float widest = 0.0f;
    float height = 0.0f;
    float lineWidth = 0.0f;
    float lineHeight = 0.0f;
    bool lineEmpty = true;
    auto endLine = [&](float emptyLineHeight) {
        widest = std::max(widest, lineWidth);
        height += (lineEmpty ? emptyLineHeight : lineHeight) * kTextLineHeight;
        lineWidth = 0.0f;
        lineHeight = 0.0f;
        lineEmpty = true;
    };
    for (const Piece& piece : pieces) {
        if (piece.lineBreak) {
            endLine(piece.height);
            continue;
        }
        // A word that does not fit starts a new line; spaces at the end of a line hang over.
        if (!piece.space && !lineEmpty && wrapWidth >= 0.0f &&
            lineWidth + piece.width > wrapWidth) {
            endLine(0.0f);
        }
        lineWidth += piece.width;
        lineHeight = std::max(lineHeight, piece.height);
        lineEmpty = false;
    }
    if (!lineEmpty || height > 0.0f) {
        endLine(text.fontSizeUsed());
    }
    return axis == 0 ? widest : height;
}

}  // namespace engine::LayoutUtility
