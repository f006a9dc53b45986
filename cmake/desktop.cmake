# The desktop backend: SDL2 for window, drawing, sound and input (text is drawn in the game's own letters).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_image)
find_package(Threads REQUIRED)

file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
if(SDL_SOURCES)
  add_library(tarnivo_sdl STATIC ${SDL_SOURCES})
  target_link_libraries(tarnivo_sdl PUBLIC tarnivo_engine PkgConfig::SDL2 Threads::Threads)
  add_executable(tarnivo ${CMAKE_SOURCE_DIR}/tools/desktop_main.cpp)
  target_link_libraries(tarnivo PRIVATE tarnivo_game tarnivo_sdl)

  # The desktop benchmarks: one frame of a busy room drawn through SDL (run under Xvfb with a display), and the
  # start-up's painting of the game's art.
  file(GLOB DESKTOP_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/desktop/*.cpp)
  if(TARNIVO_BENCH AND DESKTOP_BENCH_SOURCES)
    find_package(benchmark REQUIRED)
    add_executable(tarnivo_desktop_bench ${DESKTOP_BENCH_SOURCES})
    target_link_libraries(tarnivo_desktop_bench PRIVATE tarnivo_game tarnivo_sdl benchmark::benchmark)
  endif()
endif()
