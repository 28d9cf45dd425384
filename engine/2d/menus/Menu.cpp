/*
 * Builds a menu layer centred in the window and positions its children in the layer's own space,
 * around its origin. Each alignment sums the scaled child sizes plus padding into a total extent.
 * It then walks the children in order, placing each at the centre of its slot. The grid layouts
 * first check the per-row or per-column counts with countsFor, then make two passes over the
 * children: one to measure, one to place.
 */
#include "engine/2d/menus/Menu.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/menus/MenuItem.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace {

// Sizes include scale, so a 40-high item at scaleY 1.5 takes 60.
float heightOf(const Node* item) { return item->getContentSize().height * item->getScaleY(); }
float widthOf(const Node* item) { return item->getContentSize().width * item->getScaleX(); }

}  // namespace

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    return initAutoreleased(new Menu(), [&](Menu* menu) { return menu->initWithArray(items); });
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    Layer::init();
    const Size size = Director::getInstance()->getWinSize();
    setPosition(size.width / 2, size.height / 2);
    // Children get z orders 0, 1, 2 and so on in array order; a null uses up no number.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus the padding counts padding only between items. Heights 20 and 30 with
    // padding 5 give 55, placing the first centre at 27.5 - 10 = 17.5 and the second at 2.5 - 15 =
    // -12.5, so the first item is on top.
    float height = -padding;
    for (Node* child : _children) height += heightOf(child) + padding;
    float y = height / 2.0f;
    for (Node* child : _children) {
        child->setPosition(0.0f, y - heightOf(child) / 2.0f);
        y -= heightOf(child) + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Mirrors the vertical case, running left to right from -width/2.
    float width = -padding;
    for (Node* child : _children) width += widthOf(child) + padding;
    float x = -width / 2.0f;
    for (Node* child : _children) {
        child->setPosition(x + widthOf(child) / 2.0f, 0.0f);
        x += widthOf(child) + padding;
    }
}

std::vector<int> Menu::countsFor(const ValueVector& values, const char* what) const {
    std::vector<int> counts;
    long total = 0;
    for (const Value& value : values) {
        const int count = value.asInt();
        // Reading stops at the first count of zero or less, and the size check then rejects the
        // list, as it does any total unequal to the child count. With 5 children, counts 2, 3
        // pass, while 2, 2 and 2, 0, 3 fail.
        if (count <= 0) break;
        counts.push_back(count);
        total += count;
    }
    if (counts.size() != values.size() || total != _children.size()) {
        log("Menu::%s: the counts do not add up to the %zd items", what, _children.size());
        counts.clear();
    }
    return counts;
}

void Menu::alignItemsInColumnsWithArray(const ValueVector& rows) {
    const std::vector<int> counts = countsFor(rows, "alignItemsInColumnsWithArray");
    if (counts.empty()) return;
    std::vector<float> rowHeights;
    // Each row is as tall as its tallest item, with padding only between rows.
    float height = -kDefaultPadding;
    size_t next = 0;
    for (int count : counts) {
        float rowHeight = 0.0f;
        for (int i = 0; i < count; ++i) rowHeight = std::max(rowHeight, heightOf(_children.at(next++)));
        rowHeights.push_back(rowHeight);
        height += rowHeight + kDefaultPadding;
    }
    // Items spread over the whole window width, not the menu's content. A row of 3 in a 480-wide
    // window has step 120, giving x = -120, 0, 120.
    const float width = Director::getInstance()->getWinSize().width;
    float y = height / 2.0f;
    next = 0;
    for (size_t row = 0; row < counts.size(); ++row) {
        const float step = width / static_cast<float>(counts[row] + 1);
        for (int i = 0; i < counts[row]; ++i) {
            Node* child = _children.at(next++);
            // Each item is centred on its row's midline, whatever its own height.
            child->setPosition(step * (i + 1) - width / 2.0f, y - rowHeights[row] / 2.0f);
        }
        y -= rowHeights[row] + kDefaultPadding;
    }
}

void Menu::alignItemsInRowsWithArray(const ValueVector& columns) {
    const std::vector<int> counts = countsFor(columns, "alignItemsInRowsWithArray");
    if (counts.empty()) return;
    std::vector<float> columnWidths, columnHeights;
    // A column is as wide as its widest item and as tall as its own stack; columns pack left to
    // right with padding between them.
    float width = -kDefaultPadding;
    size_t next = 0;
    for (int count : counts) {
        float columnWidth = 0.0f, columnHeight = -kDefaultPadding;
        for (int i = 0; i < count; ++i) {
            Node* child = _children.at(next++);
            columnWidth = std::max(columnWidth, widthOf(child));
            columnHeight += heightOf(child) + kDefaultPadding;
        }
        columnWidths.push_back(columnWidth);
        columnHeights.push_back(columnHeight);
        width += columnWidth + kDefaultPadding;
    }
    float x = -width / 2.0f;
    next = 0;
    for (size_t column = 0; column < counts.size(); ++column) {
        // Each column is centred vertically on its own height, so short columns sit in the middle
        // rather than at the top.
        float y = columnHeights[column] / 2.0f;
        for (int i = 0; i < counts[column]; ++i) {
            Node* child = _children.at(next++);
            child->setPosition(x + columnWidths[column] / 2.0f, y - heightOf(child) / 2.0f);
            y -= heightOf(child) + kDefaultPadding;
        }
        x += columnWidths[column] + kDefaultPadding;
    }
}

std::string Menu::getDescription() const {
    // Holds the fixed text plus any int tag with room to spare.
    char text[48];
    std::snprintf(text, sizeof text, "<Menu | Tag = %d>", _tag);
    return text;
}

}  // namespace mg
