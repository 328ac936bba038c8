#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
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
    if (const auto* element = ComponentCast<ILayoutElement>(component)) {
        opinion.min = axis == 0 ? element->minWidth() : element->minHeight();
        opinion.preferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        opinion.flexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
        opinion.priority = element->layoutPriority();
        return true;
    }
    if (const auto* image = ComponentCast<Image>(component)) {
        opinion = {0.0f, ImagePreferredSize(*image, axis), -1.0f, 0};
        return true;
    }
    if (const auto* text = ComponentCast<Text>(component)) {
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

// The widest line and the height of the lines, breaking lines at spaces to fit wrapWidth when
// it is not negative.
std::pair<float, float> MeasureLines(const std::vector<Piece>& pieces, float wrapWidth,
                                     float labelSize) {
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
        endLine(labelSize);
    }
    return {widest, height};
}

// The last measures of a label, with everything they were taken from: a label's size is asked
// for several times a frame and its text seldom changes. A measure is used only when all of its
// inputs are the same, so an entry left by a label that is gone can never mislead another.
struct TextMeasure {
    std::string text;
    float fontSize = -1.0f;
    bool richText = false;
    float width = 0.0f;
    // The height depends on the width it was wrapped at as well (negative: not wrapped).
    bool hasHeight = false;
    float wrapWidth = 0.0f;
    float height = 0.0f;

    bool Matches(const Text& label) const {
        return fontSize == label.fontSizeUsed() && richText == label.richText() &&
               text == label.text();
    }
};

// How deep in layout passes we are, and the canvas scales found in this pass for the children of
// an object.
int g_passDepth = 0;
std::unordered_map<const GameObject*, float> g_referenceOfParent;

// The reference pixels per unit of the nearest enabled canvas at or above the object.
float CanvasReferenceAt(const GameObject* object) {
    for (; object != nullptr; object = object->parent()) {
        for (const auto& component : object->components()) {
            const Canvas* canvas = ComponentCast<Canvas>(*component);
            if (canvas != nullptr && canvas->enabled()) {
                return canvas->referencePixelsPerUnit();
            }
        }
    }
    return 100.0f;
}

// The same for an image's object: its own canvas, else its parent's, remembered in a pass.
float CanvasReferenceOf(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Canvas* canvas = ComponentCast<Canvas>(*component);
        if (canvas != nullptr && canvas->enabled()) {
            return canvas->referencePixelsPerUnit();
        }
    }
    const GameObject* parent = object.parent();
    if (g_passDepth == 0) {
        return CanvasReferenceAt(parent);
    }
    auto [at, added] = g_referenceOfParent.try_emplace(parent, 0.0f);
    if (added) {
        at->second = CanvasReferenceAt(parent);
    }
    return at->second;
}

constexpr std::size_t kMaxTextMeasures = 8192;
std::unordered_map<const Text*, TextMeasure> g_textMeasures;

}  // namespace

Sizes GetSizes(const RectTransform& rect, int axis) {
    Best min{0.0f};
    Best preferred{0.0f};
    Best flexible{0.0f};
    const GameObject& object = rect.gameObject();
    if (g_passDepth == 0 && !object.activeInHierarchy()) {
        return {};
    }
    for (const auto& component : object.components()) {
        Opinion opinion;
        if (!component->enabled() || !ReadOpinion(*component, axis, opinion)) {
            continue;
        }
        min.Offer(opinion.min, opinion.priority);
        preferred.Offer(opinion.preferred, opinion.priority);
        flexible.Offer(opinion.flexible, opinion.priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

PassScope::PassScope() {
    if (g_passDepth++ == 0) {
        g_referenceOfParent.clear();
    }
}

PassScope::~PassScope() {
    --g_passDepth;
}

Vector2 SizeOf(const RectTransform& rect) {
    if (rect.anchorMin() == rect.anchorMax()) {
        return rect.sizeDelta();
    }
    return rect.rect().size();
}

RectTransform& RectOf(GameObject& object) {
    if (RectTransform* rect = FindComponentCast<RectTransform>(object)) {
        return *rect;
    }
    return GetRectTransform(object);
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
    // Sprite pixels per canvas unit, as the image draws them.
    float reference = CanvasReferenceOf(image.gameObject());
    float perUnit = reference > 0.0f ? sprite->pixelsPerUnit / reference : 1.0f;
    return perUnit > 0.0f ? pixels / perUnit : pixels;
}

float TextPreferredSize(const Text& text, int axis) {
    if (g_textMeasures.size() > kMaxTextMeasures) {
        // Entries of labels that are gone pile up; starting afresh is cheaper than tracking them.
        g_textMeasures.clear();
    }
    TextMeasure& measure = g_textMeasures[&text];
    std::vector<Piece> pieces;
    if (!measure.Matches(text)) {
        measure.text = text.text();
        measure.fontSize = text.fontSizeUsed();
        measure.richText = text.richText();
        pieces = MeasurePieces(text);
        measure.width = MeasureLines(pieces, -1.0f, measure.fontSize).first;
        measure.hasHeight = false;
    }
    if (axis == 0) {
        return measure.width;
    }
    float wrapWidth = text.enableWordWrapping() ? SizeOf(RectOf(text.gameObject())).x : -1.0f;
    if (!measure.hasHeight || measure.wrapWidth != wrapWidth) {
        if (pieces.empty()) {
            pieces = MeasurePieces(text);
        }
        measure.height = MeasureLines(pieces, wrapWidth, measure.fontSize).second;
        measure.wrapWidth = wrapWidth;
        measure.hasHeight = true;
    }
    return measure.height;
}

}  // namespace engine::LayoutUtility
