/*
 * Reads an armature data file, parsed as JSON by rapidjson, into armature, animation and texture
 * records, walking members through JsonMembers and eachJsonObject. Every reader shares one error
 * string, and only the first problem is kept. Records are built in full before any is handed over,
 * and only a file with no error reaches the manager. Each record is then filed under its own name,
 * tied to the file name for later removal.
 */
#include "engine/studio/armature/ArmatureFileReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/base/Vector.h"
#include "engine/studio/JsonMembers.h"
#include "engine/studio/LayoutReader.h"
#include "engine/studio/armature/ArmatureDataManager.h"
#include "engine/studio/armature/ArmatureDisplayData.h"
#include "engine/studio/armature/ParticleDisplayData.h"
#include "engine/studio/armature/SpriteDisplayData.h"

namespace mgstudio {
namespace {

// Fields change only inside the callbacks, so a record keeps its defaults, such as scale 1, for
// any member not applied; "z" fills zOrder.
void readTransform(JsonMembers& m, BaseData* data) {
    m.number("x", [&](float v) { data->x = v; });
    m.number("y", [&](float v) { data->y = v; });
    m.integer("z", [&](int v) { data->zOrder = v; });
    m.number("scaleX", [&](float v) { data->scaleX = v; });
    m.number("scaleY", [&](float v) { data->scaleY = v; });
    m.number("skewX", [&](float v) { data->skewX = v; });
    m.number("skewY", [&](float v) { data->skewY = v; });
}

DisplayData* readDisplay(JsonMembers& m, std::string& error) {
    // A display without a "type" member is a sprite.
    std::string type = "sprite";
    m.string("type", [&](std::string v) { type = std::move(v); });
    DisplayData* display = nullptr;
    if (type == "sprite")
        display = SpriteDisplayData::create();
    else if (type == "armature")
        display = ArmatureDisplayData::create();
    else if (type == "particle")
        display = ParticleDisplayData::create();
    else if (error.empty())
        error = "a display's \"type\" must be \"sprite\", \"armature\" or \"particle\"";
    if (display) m.string("name", [&](std::string v) { display->displayName = std::move(v); });
    return display;
}

ArmatureData* readArmature(JsonMembers& m, std::string& error) {
    ArmatureData* armature = ArmatureData::create();
    m.string("name", [&](std::string v) { armature->name = std::move(v); });
    eachJsonObject(m, "bones", error, [&](JsonMembers& b) {
        BoneData* bone = BoneData::create();
        b.string("name", [&](std::string v) { bone->name = std::move(v); });
        b.string("parent", [&](std::string v) { bone->parentName = std::move(v); });
        readTransform(b, bone);
        eachJsonObject(b, "displays", error, [&](JsonMembers& d) {
            // A display of unknown type is skipped here, but the error it set still fails the
            // whole file.
            if (DisplayData* display = readDisplay(d, error)) bone->addDisplayData(display);
        });
        // Bones are filed by name, so a later bone of the same name replaces the earlier one.
        armature->addBoneData(bone);
    });
    return armature;
}

MovementData* readMovement(JsonMembers& m, std::string& error) {
    MovementData* movement = MovementData::create();
    m.string("name", [&](std::string v) { movement->name = std::move(v); });
    // A negative duration becomes 0, which makes the movement's length come from its last key
    // frame.
    m.integer("duration", [&](int v) { movement->duration = std::max(0, v); });
    m.boolean("loop", [&](bool v) { movement->loop = v; });
    eachJsonObject(m, "bones", error, [&](JsonMembers& b) {
        MovementBoneData* bone = MovementBoneData::create();
        b.string("name", [&](std::string v) { bone->name = std::move(v); });
        eachJsonObject(b, "frames", error, [&](JsonMembers& f) {
            FrameData* frame = FrameData::create();
            // Negative key frame indexes become 0.
            f.integer("index", [&](int v) { frame->frameID = std::max(0, v); });
            f.integer("display", [&](int v) { frame->displayIndex = v; });
            f.string("event", [&](std::string v) { frame->strEvent = std::move(v); });
            readTransform(f, frame);
            bone->addFrameData(frame);
        });
        movement->addMovementBoneData(bone);
    });
    return movement;
}

TextureData* readTexture(JsonMembers& m, std::string& error) {
    TextureData* texture = TextureData::create();
    m.string("name", [&](std::string v) { texture->name = std::move(v); });
    m.number("width", [&](float v) { texture->width = v; });
    m.number("height", [&](float v) { texture->height = v; });
    m.number("pivotX", [&](float v) { texture->pivotX = v; });
    m.number("pivotY", [&](float v) { texture->pivotY = v; });
    eachJsonObject(m, "contours", error, [&](JsonMembers& c) {
        ContourData* contour = ContourData::create();
        eachJsonObject(c, "vertices", error, [&](JsonMembers& v) {
            mg::Vec2 vertex;
            v.number("x", [&](float x) { vertex.x = x; });
            v.number("y", [&](float y) { vertex.y = y; });
            contour->addVertex(vertex);
        });
        texture->addContourData(contour);
    });
    return texture;
}

}  // namespace

bool ArmatureFileReader::read(const std::string& fileName, ArmatureDataManager* manager) {
    std::string text;
    // A missing manager or an unreadable file returns false before any parsing.
    if (!manager || !LayoutReader::readFile(fileName, &text)) return false;
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using native recursion.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    std::string error;
    if (document.HasParseError())
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(document.GetParseError());
    else if (!document.IsObject())
        error = "the file must hold an object";
    // Everything is read before anything is added: a bad file adds nothing.
    mg::Vector<ArmatureData*> armatures;
    mg::Vector<AnimationData*> animations;
    mg::Vector<TextureData*> textures;
    if (error.empty()) {
        JsonMembers m(document, error);
        // The readers keep running after an error, but their records are dropped, because nothing
        // is added unless the error string stays empty.
        eachJsonObject(m, "armatures", error, [&](JsonMembers& a) { armatures.pushBack(readArmature(a, error)); });
        eachJsonObject(m, "animations", error, [&](JsonMembers& a) {
            AnimationData* animation = AnimationData::create();
            a.string("name", [&](std::string v) { animation->name = std::move(v); });
            eachJsonObject(a, "movements", error,
                       [&](JsonMembers& mv) { animation->addMovement(readMovement(mv, error)); });
            animations.pushBack(animation);
        });
        eachJsonObject(m, "textures", error, [&](JsonMembers& t) { textures.pushBack(readTexture(t, error)); });
    }
    if (!error.empty()) {
        mg::log("armature data %s: %s", fileName.c_str(), error.c_str());
        return false;
    }
    // Armatures are added first, then animations, then textures, each under its record's name and
    // this file's name.
    for (ArmatureData* armature : armatures) manager->addArmatureData(armature->name, armature, fileName);
    for (AnimationData* animation : animations) manager->addAnimationData(animation->name, animation, fileName);
    for (TextureData* texture : textures) manager->addTextureData(texture->name, texture, fileName);
    return true;
}

}  // namespace mgstudio
