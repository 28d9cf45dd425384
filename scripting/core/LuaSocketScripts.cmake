# Embeds the Lua modules of the packaged luasocket as constant texts, so that
# scripts can require them without files on disk.
find_path(MG_LUASOCKET_LUA_DIR socket.lua PATHS /usr/share/lua/5.1 NO_DEFAULT_PATH REQUIRED)
set(mg_socket_modules
  "ltn12=ltn12.lua" "mime=mime.lua" "socket.ftp=socket/ftp.lua" "socket.headers=socket/headers.lua"
  "socket.http=socket/http.lua" "socket.mbox=socket/mbox.lua" "socket.smtp=socket/smtp.lua"
  "socket.tp=socket/tp.lua" "socket.url=socket/url.lua" "socket=socket.lua")

set(mg_body "// Generated from the Lua modules of luasocket; do not edit.\n")
string(APPEND mg_body "#include \"scripting/core/LuaExtensions.h\"\n\nnamespace mg {\n\n")
string(APPEND mg_body "const SocketScript kSocketScripts[] = {\n")
foreach(entry ${mg_socket_modules})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 module)
  list(GET pair 1 file)
  set(path "${MG_LUASOCKET_LUA_DIR}/${file}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  file(READ "${path}" source)
  string(FIND "${source}" ")mgsrc\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} contains the raw-string delimiter")
  endif()
  string(APPEND mg_body "    {\"${module}\", R\"mgsrc(${source})mgsrc\"},\n")
endforeach()
string(APPEND mg_body "    {nullptr, nullptr},\n};\n\n}  // namespace mg\n")

set(MG_SOCKET_SCRIPTS_SOURCE "${CMAKE_CURRENT_BINARY_DIR}/LuaSocketScripts.cpp")
file(WRITE "${MG_SOCKET_SCRIPTS_SOURCE}.tmp" "${mg_body}")
configure_file("${MG_SOCKET_SCRIPTS_SOURCE}.tmp" "${MG_SOCKET_SCRIPTS_SOURCE}" COPYONLY)
