# Debian packages, installed by scripts/install-deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# LuaJIT only: never FindLua / lua5.1.pc, or PUC Lua's symbols win silently.
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)

find_path(TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
find_library(TOLUA_LIBRARY NAMES libtolua++5.1.a REQUIRED)
add_library(tolua STATIC IMPORTED)
set_target_properties(tolua PROPERTIES IMPORTED_LOCATION "${TOLUA_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${TOLUA_INCLUDE_DIR}" INTERFACE_LINK_LIBRARIES PkgConfig::LUAJIT)

find_library(LUASOCKET_LIBRARY NAMES liblua5.1-socket.a REQUIRED)
find_library(LUAMIME_LIBRARY NAMES liblua5.1-mime.a REQUIRED)
add_library(luasocket INTERFACE)
target_link_libraries(luasocket INTERFACE ${LUASOCKET_LIBRARY} ${LUAMIME_LIBRARY} PkgConfig::LUAJIT)

find_package(RapidJSON REQUIRED)
add_library(rapidjson INTERFACE)
target_include_directories(rapidjson INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
target_compile_definitions(rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)

find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(chipmunk UNKNOWN IMPORTED)
set_target_properties(chipmunk PROPERTIES IMPORTED_LOCATION "${CHIPMUNK_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${CHIPMUNK_INCLUDE_DIR}")

find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
foreach(p GLEW tinyxml2 PNG Freetype ZLIB CURL libwebsockets OpenSSL OpenAL GTest)
  find_package(${p} REQUIRED)
endforeach()
find_package(glfw3 3.3 REQUIRED)
find_package(X11 REQUIRED)  # the view watches its window; the display tests read the screen back
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# The window's menu bar, dialogs and edit fields (the archive holds the GLFW and OpenGL 3 back ends).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
