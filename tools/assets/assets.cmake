# Builds pictures, fonts and sounds into <build>/share/ruby-trail, with a C++ constant for each of them.
# The tools work out for themselves what is up to date, and leave an unchanged header untouched.

# Debian's own Python has numpy and Pillow; another one may come first on PATH.
set(python /usr/bin/python3 -B)
set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(content_dir ${PROJECT_BINARY_DIR}/share/ruby-trail)

file(MAKE_DIRECTORY ${content_dir})
foreach(folder levels text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${content_dir}/${folder} SYMBOLIC)
endforeach()

file(GLOB sprite_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/sprites assets/sprites/*)
list(REMOVE_ITEM sprite_folders kit)
list(TRANSFORM sprite_folders REPLACE "(.+)" "${generated_dir}/assets/sprites/\\1.h" OUTPUT_VARIABLE generated_headers)
list(APPEND generated_headers ${generated_dir}/assets/fonts.h ${generated_dir}/assets/sounds.h)
set(generated_sources
    ${generated_dir}/assets/sprites.cpp ${generated_dir}/assets/fonts.cpp ${generated_dir}/assets/sounds.cpp)

set(tool_arguments --content ${content_dir} --generated ${generated_dir}/assets)
add_custom_target(assets
    COMMAND ${python} ${CMAKE_CURRENT_LIST_DIR}/build_fonts.py ${tool_arguments}
    COMMAND ${python} ${CMAKE_CURRENT_LIST_DIR}/build_sprites.py ${tool_arguments}
    COMMAND ${python} ${CMAKE_CURRENT_LIST_DIR}/build_sounds.py ${tool_arguments}
    BYPRODUCTS ${generated_headers} ${generated_sources}
    COMMENT "Checking pictures, fonts and sounds"
    USES_TERMINAL VERBATIM)
