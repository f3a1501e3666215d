// The two programs that draw everything. Both write premultiplied colour.
#pragma once

namespace brim {

// Its inputs are a FlatVertex's fields, in order.
unsigned BuildFlatProgram();
// Its inputs are a MeshVertex's fields, then a MeshInstance's.
unsigned BuildMeshProgram();

}  // namespace brim
