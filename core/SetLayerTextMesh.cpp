/*
 * Passes both fields to the TextMesh in Awake only; later changes stay unapplied here.
 */
#include "core/SetLayerTextMesh.hpp"

#include "core/SortingPlace.hpp"
#include "platform/render/TextMesh.hpp"

namespace bg {

void SetLayerTextMesh::Awake() {
    PutOnSortingPlace<TextMesh>(GetObject(), layer, order);
}

} // namespace bg
