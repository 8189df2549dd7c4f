#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A render mesh as a record: vertex positions, triangles (three vertex indices
// each, clockwise seen from the front), up to four texture-coordinate sets and
// the normals. Nothing is drawn; tests read the arrays back.
class Mesh;

// One sub-mesh of a mesh, as an input of a combination.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int32_t subMeshIndex = 0;
};

// What works a deferred mesh's arrays out (Mesh::Defer).
class MeshSource {
public:
    virtual ~MeshSource() = default;
    // Fills the arrays of `mesh`, all empty.
    virtual void Fill(Mesh& mesh) const = 0;
};

// One array of a mesh, used as a std::vector of its items. A mesh may have
// its arrays worked out when one of them is first used (Mesh::Defer): every
// use goes through Items(), which has the mesh settle them first. A copy is a
// plain array of the items, tied to no mesh.
template <class T>
class MeshArray {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    MeshArray() = default;
    MeshArray(const MeshArray& other) : m_items(other.Items()) {}
    MeshArray& operator=(const MeshArray& other) {
        if (this != &other) Items() = other.Items();
        return *this;
    }
    MeshArray& operator=(std::vector<T> items) {
        Items() = std::move(items);
        return *this;
    }
    MeshArray& operator=(std::initializer_list<T> items) {
        Items() = items;
        return *this;
    }

    const std::vector<T>& Items() const;
    std::vector<T>& Items();
    operator const std::vector<T>&() const { return Items(); }

    size_type size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    size_type capacity() const { return Items().capacity(); }
    void reserve(size_type n) { Items().reserve(n); }
    void shrink_to_fit() { Items().shrink_to_fit(); }
    void clear() { Items().clear(); }
    void resize(size_type n) { Items().resize(n); }
    void resize(size_type n, const T& value) { Items().resize(n, value); }
    void assign(size_type n, const T& value) { Items().assign(n, value); }
    template <class It>
    void assign(It first, It last) {
        Items().assign(first, last);
    }
    void assign(std::initializer_list<T> items) { Items().assign(items); }
    void push_back(const T& value) { Items().push_back(value); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        return Items().emplace_back(std::forward<Args>(args)...);
    }
    iterator insert(const_iterator at, const T& value) { return Items().insert(at, value); }
    template <class It>
    iterator insert(const_iterator at, It first, It last) {
        return Items().insert(at, first, last);
    }
    iterator insert(const_iterator at, std::initializer_list<T> items) { return Items().insert(at, items); }

    iterator begin() { return Items().begin(); }
    iterator end() { return Items().end(); }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    const_iterator cbegin() const { return Items().cbegin(); }
    const_iterator cend() const { return Items().cend(); }
    T& front() { return Items().front(); }
    const T& front() const { return Items().front(); }
    T& back() { return Items().back(); }
    const T& back() const { return Items().back(); }
    T& operator[](size_type i) { return Items()[i]; }
    const T& operator[](size_type i) const { return Items()[i]; }
    T* data() { return Items().data(); }
    const T* data() const { return Items().data(); }

    friend bool operator==(const MeshArray& a, const MeshArray& b) { return a.Items() == b.Items(); }
    friend bool operator==(const MeshArray& a, const std::vector<T>& b) { return a.Items() == b; }

private:
    friend class Mesh;
    Mesh* m_owner = nullptr;
    std::vector<T> m_items;
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    // Parts drawn each with its own material (material i draws sub-mesh i).
    int32_t subMeshCount = 1;
    // For a combined mesh: where each of its sub-meshes came from, in order.
    std::vector<CombineInstance> combinedFrom;
    MeshArray<Vector3> vertices;
    MeshArray<int32_t> triangles;
    MeshArray<Vector2> uv;
    MeshArray<Vector2> uv2;
    MeshArray<Vector2> uv3;
    MeshArray<Vector2> uv4;
    MeshArray<Vector3> normals;
    // The box of the vertices, in the mesh's own space.
    Bounds bounds;

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }

    // Each vertex's normal is the normalised sum of the face normals of the
    // triangles that use it, each weighted by its area. Triangles with an
    // index outside the vertices are skipped.
    void RecalculateNormals();
    // Sets bounds to the box of the vertices (an empty box at the origin
    // without any).
    void RecalculateBounds();
    // The box RecalculateBounds gives for these vertices.
    static Bounds BoundsOf(std::span<const Vector3> points);
    void Clear();

    // The arrays are worked out by `source` when one of them is first used;
    // the bounds and the other fields are not. A large generated ground holds millions of vertices that the
    // running game never reads (it reads the box), so its arrays need not
    // exist until something asks for them. Clear drops a build not yet run.
    void Defer(std::shared_ptr<const MeshSource> source);
    // Runs the deferred build, if any.
    void Settle() {
        if (m_source) RunSource();
    }

    // Replaces the mesh by the given sub-meshes of other meshes: each input
    // mesh's vertices are appended in input order. Kept apart, every input
    // becomes one sub-mesh; merged, they become one. Placement matrices are
    // not modelled (every input is taken as already in place).
    void CombineMeshes(const std::vector<CombineInstance>& inputs, bool mergeSubMeshes);

private:
    void RunSource();
    void Own();
    std::shared_ptr<const MeshSource> m_source;
};

template <class T>
const std::vector<T>& MeshArray<T>::Items() const {
    if (m_owner != nullptr) m_owner->Settle();
    return m_items;
}

template <class T>
std::vector<T>& MeshArray<T>::Items() {
    if (m_owner != nullptr) m_owner->Settle();
    return m_items;
}

}  // namespace tolvane::platform
