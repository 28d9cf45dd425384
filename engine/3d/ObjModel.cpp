/*
 * Turns the text of an OBJ model into an ObjModel. parse reads the text line by line, collecting
 * positions, texture coordinates and normals in shared lists, faces as index triples grouped by
 * object or group, and bones through readBone. After the last line, each group with faces becomes
 * a mesh whose vertices copy the referenced values into one interleaved float list, laid out by
 * its first corner. load only reads the file and hands its text to parse.
 */
#include "engine/3d/ObjModel.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"

namespace mg {
namespace {

constexpr unsigned int kFloat = 0x1406;  // GL_FLOAT

// Every attribute here is a float vector, so its byte size is size floats: a position of 3 is 12
// bytes, texture coordinates of 2 are 8.
MeshVertexAttrib attribute(int size, int which) {
    return {size, kFloat, which, size * static_cast<int>(sizeof(float))};
}

// An OBJ index (from 1, or negative from the end) as an index from 0; -1
// for none, -2 for one out of range.
long indexOf(const std::string& text, size_t count) {
    if (text.empty()) return -1;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Trailing characters, as in "3a", or the index 0 make the field invalid.
    if (*end || n == 0) return -2;
    // Negative indices count back from the end: with 5 values, -1 gives 4 and 1 gives 0, while 6
    // or -6 give -2. Only values read so far count, so a face can name only vertices above it.
    const long index = n > 0 ? n - 1 : static_cast<long>(count) + n;
    return index >= 0 && static_cast<size_t>(index) < count ? index : -2;
}

// Reads "NAME X Y Z [PARENT]" into bones; false when it is not that, names
// a bone twice or an unknown parent, or there would be too many bones.
bool readBone(std::istringstream& words, std::vector<ObjModel::BoneData>* bones) {
    ObjModel::BoneData bone{"", -1, {}};
    std::string parent, rest;
    if (!(words >> bone.name >> bone.translation[0] >> bone.translation[1] >> bone.translation[2])) return false;
    // Infinity or NaN in a translation makes the line invalid.
    for (float v : bone.translation)
        if (!std::isfinite(v)) return false;
    // A parent is read only when a fifth word exists, and a sixth word makes the line invalid.
    if (words >> parent && words >> rest) return false;
    if (bones->size() >= ObjModel::kMaxBones) return false;
    // Only earlier bones are searched, so a parent always precedes its child in bones.
    for (size_t i = 0; i < bones->size(); ++i) {
        if ((*bones)[i].name == bone.name) return false;
        if ((*bones)[i].name == parent) bone.parent = static_cast<int>(i);
    }
    if (!parent.empty() && bone.parent < 0) return false;
    bones->push_back(std::move(bone));
    return true;
}

}  // namespace

std::shared_ptr<const ObjModel> ObjModel::load(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return nullptr;
    return parse(files->getStringFromFile(path));
}

std::shared_ptr<const ObjModel> ObjModel::parse(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::array<float, 3>> positions, normals;
    std::vector<std::array<float, 2>> texcoords;
    // Corners of each mesh's triangles: indices of position, texcoord, normal.
    struct Part {
        std::string name;
        std::vector<std::array<long, 3>> corners;
    };
    // One unnamed part exists from the start, so faces before any o or g line still have a mesh.
    // An o or g line renames the current part while it has no faces, and otherwise starts a new
    // part.
    std::vector<Part> parts(1, Part{"", {}});
    std::vector<BoneData> bones;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v" || kind == "vn") {
            std::array<float, 3> v{};
            // Missing or unreadable numbers leave 0 in the coordinate.
            words >> v[0] >> v[1] >> v[2];
            (kind == "v" ? positions : normals).push_back(v);
        } else if (kind == "vt") {
            std::array<float, 2> t{};
            words >> t[0] >> t[1];
            texcoords.push_back(t);
        } else if (kind == "o" || kind == "g") {
            std::string name;
            words >> name;
            if (parts.back().corners.empty())
                parts.back().name = name;
            else
                parts.push_back({name, {}});
        } else if (kind == "bone") {
            if (!readBone(words, &bones)) return nullptr;
        } else if (kind == "f") {
            std::vector<std::array<long, 3>> polygon;
            for (std::string corner; words >> corner;) {
                std::array<std::string, 3> fields;
                size_t field = 0;
                for (char c : corner) {
                    if (c == '/') {
                        // A corner has at most three fields, so a third slash makes the whole
                        // model invalid.
                        if (++field > 2) return nullptr;
                    } else {
                        fields[field] += c;
                    }
                }
                const std::array<long, 3> index{indexOf(fields[0], positions.size()),
                                                indexOf(fields[1], texcoords.size()),
                                                indexOf(fields[2], normals.size())};
                // A position is required; a texcoord or normal may be absent (-1) but not out of
                // range.
                if (index[0] < 0 || index[1] == -2 || index[2] == -2) return nullptr;
                polygon.push_back(index);
            }
            // The polygon is split as a fan: corners 1 2 3 4 give (1,2,3) and (1,3,4). A face with
            // fewer than three corners adds nothing.
            for (size_t i = 2; i < polygon.size(); ++i)
                parts.back().corners.insert(parts.back().corners.end(), {polygon[0], polygon[i - 1], polygon[i]});
        }
    }
    auto model = std::make_shared<ObjModel>();
    model->bones = std::move(bones);
    for (const Part& part : parts) {
        if (part.corners.empty()) continue;
        // The first corner decides the layout of the whole mesh. A later corner lacking a value
        // gets zeros there, and values of an attribute the first corner lacks are dropped.
        const bool hasTexcoords = part.corners.front()[1] >= 0, hasNormals = part.corners.front()[2] >= 0;
        MeshData mesh;
        mesh.name = part.name;
        mesh.attributes.push_back(attribute(3, GLProgram::VERTEX_ATTRIB_POSITION));
        if (hasTexcoords) mesh.attributes.push_back(attribute(2, GLProgram::VERTEX_ATTRIB_TEX_COORD));
        if (hasNormals) mesh.attributes.push_back(attribute(3, GLProgram::VERTEX_ATTRIB_NORMAL));
        // Each corner becomes its own vertex, so a quad yields six vertices of up to 8 floats
        // each.
        for (const auto& corner : part.corners) {
            mesh.vertices.insert(mesh.vertices.end(), positions[corner[0]].begin(), positions[corner[0]].end());
            if (hasTexcoords) {
                const std::array<float, 2> t = corner[1] >= 0 ? texcoords[corner[1]] : std::array<float, 2>{};
                mesh.vertices.insert(mesh.vertices.end(), t.begin(), t.end());
            }
            if (hasNormals) {
                const std::array<float, 3> n = corner[2] >= 0 ? normals[corner[2]] : std::array<float, 3>{};
                mesh.vertices.insert(mesh.vertices.end(), n.begin(), n.end());
            }
        }
        model->meshes.push_back(std::move(mesh));
    }
    // A text with no faces gives no model, even when it has bones.
    if (model->meshes.empty()) return nullptr;
    return model;
}

}  // namespace mg
