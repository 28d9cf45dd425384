#pragma once
#include <string>

#include "engine/math/Rect.h"

namespace mg {
class Node;

namespace ui {
class Widget;

// Functions over widget trees and texts: seeks a widget under a root (the
// root first, then its widget children depth first), cuts UTF-8 texts by
// characters, keeps cap insets within a texture, and lays out the layout
// components of a node's children, while the layout system is active.
class Helper {
public:
    Helper() = delete;

    // Null when there is no such widget or no root.
    static Widget* seekWidgetByTag(Widget* root, int tag);
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
    static Widget* seekActionWidgetByActionTag(Widget* root, int tag);
    // Up to length characters from the character at start; empty past the end.
    static std::string getSubStringOfUTF8String(const std::string& str, unsigned long start, unsigned long length);
    // With the layout system off, layout components keep their nodes where they are.
    static void changeLayoutSystemActiveState(bool active);
    static bool isLayoutSystemActive();
    // The cap insets cut to lie within a texture of the size.
    static Rect restrictCapInsetRect(const Rect& capInsets, const Size& textureSize);
    // Refreshes the layout components of the node's children.
    static void doLayout(Node* rootNode);
};

}  // namespace ui
}  // namespace mg
