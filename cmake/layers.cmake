# One precompiled header of standard and third-party headers serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# add_layer(name FOLDER dir [EXCEPT paths...] USES targets...): a library of every source file under a folder.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER" "EXCEPT;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${LAYER_FOLDER}/*.cpp)
  foreach(except IN LISTS LAYER_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${except}(/|$)")
  endforeach()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
