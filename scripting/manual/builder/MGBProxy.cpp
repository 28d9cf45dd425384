#include "scripting/manual/builder/MGBProxy.h"

#include <new>

#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemAtlasFont.h"
#include "engine/2d/MenuItemFont.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/MenuItemLabel.h"
#include "engine/2d/MenuItemToggle.h"
#include "engine/2d/Sprite.h"
#include "engine/extension/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace mg {

namespace {

template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

}  // namespace

MGBProxy* MGBProxy::create() {
    auto* proxy = new (std::nothrow) MGBProxy();
    if (!proxy) return nullptr;
    if (!proxy->init()) {
        delete proxy;
        return nullptr;
    }
    proxy->autorelease();
    return proxy;
}

MGBProxy::~MGBProxy() = default;

mgbuilder::MGBReader* MGBProxy::createMGBReader() {
    auto* reader = new mgbuilder::MGBReader(mgbuilder::NodeLoaderLibrary::getInstance());
    reader->autorelease();
    return reader;
}

Node* MGBProxy::readMGBFromFile(const char* fileName, mgbuilder::MGBReader* reader, bool setOwner) {
    if (!reader || !fileName || !*fileName) return nullptr;
    return setOwner ? reader->readNodeGraphFromFile(fileName, this) : reader->readNodeGraphFromFile(fileName);
}

const char* MGBProxy::getNodeTypeName(Node* node) {
    if (!node) return nullptr;
    // Derived classes before their bases.
    if (is<Label>(node)) return "mg.Label";
    if (is<Sprite>(node)) return "mg.Sprite";
    if (is<extension::ControlButton>(node)) return "mg.ControlButton";
    if (is<LayerGradient>(node)) return "mg.LayerGradient";
    if (is<LayerColor>(node)) return "mg.LayerColor";
    if (is<ui::Scale9Sprite>(node)) return "mgui.Scale9Sprite";
    if (is<Menu>(node)) return "mg.Menu";
    if (is<MenuItemAtlasFont>(node)) return "mg.MenuItemAtlasFont";
    if (is<MenuItemFont>(node)) return "mg.MenuItemFont";
    if (is<MenuItemLabel>(node)) return "mg.MenuItemLabel";
    if (is<MenuItemImage>(node)) return "mg.MenuItemImage";
    if (is<MenuItemToggle>(node)) return "mg.MenuItemToggle";
    if (is<MenuItemSprite>(node)) return "mg.MenuItemSprite";
    if (is<MenuItem>(node)) return "mg.MenuItem";
    if (is<Layer>(node)) return "mg.Layer";
    return "No Support";
}

void MGBProxy::setCallback(Node* node, int handler, int) {
    if (is<MenuItem>(node)) {
        ScriptHandlerMgr::getInstance()->bindObjectHandler(node, handler, ScriptHandlerMgr::HandlerType::MenuItemTap);
        return;
    }
    LuaEngine::getInstance()->releaseHandler(handler);
}

}  // namespace mg
