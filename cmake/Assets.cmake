# Lays the assets out under share/zumbalo, beside the programs, as they are installed.
# Art, levels and texts are linked, so an edit shows without a build. Sound is made from its sources.

set(asset_sources ${CMAKE_SOURCE_DIR}/assets)
set(asset_dir ${CMAKE_BINARY_DIR}/share/zumbalo)
set(sound_tools ${CMAKE_SOURCE_DIR}/tools/sound)
file(MAKE_DIRECTORY ${asset_dir}/fonts ${asset_dir}/sound)

foreach(folder art levels text)
    if(EXISTS ${asset_sources}/${folder})
        file(CREATE_LINK ${asset_sources}/${folder} ${asset_dir}/${folder} SYMBOLIC)
        install(DIRECTORY ${asset_sources}/${folder} DESTINATION share/zumbalo)
    endif()
endforeach()

find_file(MAIN_FONT SmileySans-Oblique.ttf PATHS /usr/share/fonts/truetype/smiley-sans REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(COPY ${MAIN_FONT} ${FALLBACK_FONT} DESTINATION ${asset_dir}/fonts FOLLOW_SYMLINK_CHAIN)

find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(sound_files)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/sound/*.abc)
foreach(score ${scores})
    string(REGEX REPLACE "\\.abc$" ".ogg" tune ${asset_dir}/${score})
    add_custom_command(OUTPUT ${tune}
        COMMAND ${sound_tools}/make-tune.sh ${SOUNDFONT} ${asset_sources}/${score} ${tune}
        DEPENDS ${asset_sources}/${score} ${sound_tools}/make-tune.sh ${sound_tools}/common.sh
        COMMENT "Playing ${score}")
    list(APPEND sound_files ${tune})
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/sound/*.recipes)
foreach(recipe ${recipes})
    get_filename_component(folder ${asset_dir}/${recipe} DIRECTORY)
    string(MAKE_C_IDENTIFIER ${recipe} stamp)
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${stamp}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${sound_tools}/make-effects.sh ${SOUNDFONT} ${asset_sources}/${recipe} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${asset_sources}/${recipe} ${sound_tools}/make-effects.sh ${sound_tools}/common.sh
        COMMENT "Cooking ${recipe}")
    list(APPEND sound_files ${stamp})
endforeach()

add_custom_target(assets ALL DEPENDS ${sound_files})
install(DIRECTORY ${asset_dir}/fonts ${asset_dir}/sound DESTINATION share/zumbalo)
