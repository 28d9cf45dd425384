#pragma once
#include <string>

#include "engine/2d/nodes/Sprite.h"

namespace mg {

// A sprite that turns to the camera each time it is visited: in
// VIEW_POINT_ORIENTED mode its face (+z) points at the camera's position,
// in VIEW_PLANE_ORIENTED mode it takes the camera's rotation, parallel to the
// view plane. The camera is the one visiting the scene, else the running
// scene's default camera.
class BillBoard : public Sprite {
public:
    enum class Mode { VIEW_POINT_ORIENTED, VIEW_PLANE_ORIENTED };

    static BillBoard* create(Mode mode = Mode::VIEW_POINT_ORIENTED);
    // Null when the file or the texture cannot be read.
    static BillBoard* create(const std::string& filename, Mode mode = Mode::VIEW_POINT_ORIENTED);
    static BillBoard* create(const std::string& filename, const Rect& rect, Mode mode = Mode::VIEW_POINT_ORIENTED);
    static BillBoard* createWithTexture(Texture2D* texture, Mode mode = Mode::VIEW_POINT_ORIENTED);

    Mode getMode() const { return _mode; }
    // Values that name no mode are ignored.
    void setMode(Mode mode);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    BillBoard() = default;
    // Turns the billboard, whose parent's transform is given, to the camera.
    void faceCamera(const Mat4& parentTransform);

    Mode _mode = Mode::VIEW_POINT_ORIENTED;
};

}  // namespace mg
