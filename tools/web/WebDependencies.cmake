# The libraries of the web build, under the names the desktop build finds them by. SKIRMORA_WEB_DEPS is
# the prefix tools/web/deps.sh printed (include/, lib/).
if(NOT SKIRMORA_WEB_DEPS)
    message(FATAL_ERROR "the web build needs -DSKIRMORA_WEB_DEPS=PREFIX (./dev web sets it)")
endif()
set(web_lib ${SKIRMORA_WEB_DEPS}/lib)
set(web_include ${SKIRMORA_WEB_DEPS}/include)
function(web_library name)
    cmake_parse_arguments(arg "" "" "INCLUDE;LIBS" ${ARGN})
    add_library(${name} INTERFACE IMPORTED)
    if(arg_INCLUDE)
        target_include_directories(${name} INTERFACE ${arg_INCLUDE})
    endif()
    if(arg_LIBS)
        target_link_libraries(${name} INTERFACE ${arg_LIBS})
    endif()
endfunction()
web_library(PkgConfig::SDL2 INCLUDE ${web_include}/SDL2
    LIBS ${web_lib}/libSDL2_ttf.a ${web_lib}/libharfbuzz.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_image.a
         ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
web_library(PkgConfig::SQLITE3 INCLUDE ${web_include} LIBS ${web_lib}/libsqlite3.a)
web_library(PkgConfig::RAPIDJSON INCLUDE ${web_include})
# The browser's fetch takes curl's place; a single thread needs no thread library.
web_library(PkgConfig::CURL)
web_library(Threads::Threads)
add_library(web_chipmunk INTERFACE)
target_include_directories(web_chipmunk INTERFACE ${web_include})
target_link_libraries(web_chipmunk INTERFACE ${web_lib}/libchipmunk.a)
set(CHIPMUNK_LIB web_chipmunk)
