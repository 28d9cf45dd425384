/*
 * Bends a grid's vertices as a page curling around a cone, then rotates the curl as time grows.
 * Each update derives the cone's apex height and angle from time, maps every vertex, taken
 * relative to the grid's left edge, onto the cone, rotates it by turn and writes it back.
 */
#include "engine/actions/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/grids/GridBase.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

PageTurn3D* PageTurn3D::create(float duration, const Size& gridSize) {
    return initAutoreleased(new PageTurn3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize);
    });
}

PageTurn3D* PageTurn3D::clone() const { return create(_duration, _gridSize); }

void PageTurn3D::update(float time) {
    GridBase* grid = getGrid();
    if (!grid) return;
    const float halfPi = static_cast<float>(M_PI) / 2;
    // Before time 0.25 the apex stays at -100; at time 1, tt is 0.75 and ay is -100 - 281.25 =
    // -381.25.
    const float tt = std::max(0.0f, time - 0.25f);
    const float ay = -100 - tt * tt * 500;
    const float deltaTheta = std::sqrt(time);
    // At time 0.25 the square root is 0.5 and both branches give pi/4, so theta has no jump where
    // they switch.
    const float theta = deltaTheta > 0.5f ? halfPi * deltaTheta : halfPi * (1 - deltaTheta);
    const float turn = (2 - time) * static_cast<float>(M_PI);
    const float sinTheta = std::sin(theta);
    const float cosTheta = std::cos(theta);
    const float originX = grid->getGridRect().origin.x;
    forEachVertex([&](int x, int y, Vec3 p) {
        // Worked relative to the grid's left x and shifted back before writing.
        p.x -= originX;
        // The page wraps around a cone whose apex is below the page.
        const float R = std::sqrt(p.x * p.x + (p.y - ay) * (p.y - ay));
        const float r = R * sinTheta;
        const float beta = std::asin(p.x / R) / sinTheta;
        const float cosBeta = std::cos(beta);
        p.x = beta <= static_cast<float>(M_PI) ? r * std::sin(beta) : 0;
        p.y = R + ay - r * (1 - cosBeta) * sinTheta;
        p.z = r * (1 - cosBeta) * cosTheta;
        const float px = p.x;
        p.x = p.z * std::sin(turn) + px * std::cos(turn);
        // z is divided by 7 and kept at least 0.5.
        p.z = std::max(0.5f, (p.z * std::cos(turn) - px * std::sin(turn)) / 7);
        p.x += originX;
        setVertex(Vec2(x, y), p);
    });
}

}  // namespace mg
