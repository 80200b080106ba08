# One library per top folder.
#
# Headers are included as "folder/file.h", but a library reaches only its own folder and those of
# the libraries it USES: each gets an include directory that holds one link, to its folder. An
# include that points the wrong way is therefore a file not found.

function(add_layer name)
    cmake_parse_arguments(arg "" "FOLDER" "USES" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER src/${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
    get_filename_component(folder_name ${arg_FOLDER} NAME)
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${arg_FOLDER} ${include_dir}/${folder_name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# A layer that the app links.
function(add_game name)
    add_layer(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY games ${name})
endfunction()

function(add_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} assets)
endfunction()
