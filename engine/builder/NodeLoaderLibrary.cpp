/*
 * Maps node class names to makers of nodes, for building node graphs. The one shared library
 * starts with nine built-in classes; createNode finds a name and calls its maker, so a name
 * registered earlier, or a built-in one replaced, changes what later calls build.
 */
#include "engine/builder/NodeLoaderLibrary.h"

#include "engine/2d/labels/Label.h"
#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItemFont.h"
#include "engine/2d/menus/MenuItemImage.h"
#include "engine/2d/nodes/Layer.h"
#include "engine/2d/nodes/LayerColor.h"
#include "engine/2d/nodes/LayerGradient.h"
#include "engine/2d/nodes/Sprite.h"

namespace mgbuilder {

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    // Built on the first call and never deleted, so the pointer stays valid for the program's
    // life.
    static NodeLoaderLibrary* library = new NodeLoaderLibrary();
    return library;
}

NodeLoaderLibrary::NodeLoaderLibrary() {
    _makers = {
        {"Node", [] { return mg::Node::create(); }},
        {"Layer", [] { return mg::Layer::create(); }},
        {"LayerColor", [] { return mg::LayerColor::create(); }},
        {"LayerGradient", [] { return mg::LayerGradient::create(); }},
        {"Sprite", [] { return mg::Sprite::create(); }},
        {"Label", [] { return mg::Label::create(); }},
        {"Menu", [] { return mg::Menu::create(); }},
        {"MenuItemImage", [] { return mg::MenuItemImage::create(); }},
        {"MenuItemFont", [] { return mg::MenuItemFont::create(); }},
    };
}

mg::Node* NodeLoaderLibrary::createNode(const std::string& className) const {
    auto maker = _makers.find(className);
    // Names must match exactly, case included: "Sprite" calls Sprite::create, while "sprite" finds
    // nothing and yields null.
    return maker == _makers.end() ? nullptr : maker->second();
}

}  // namespace mgbuilder
