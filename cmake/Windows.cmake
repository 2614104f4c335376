# The cross build: Kestrin.scr, a 32-bit GUI program that needs no DLL beyond Windows' own.
enable_language(RC)

kestrin_layer(kestrin_win32 platform/win32 DEPENDS kestrin_platform)
target_link_libraries(kestrin_win32 PUBLIC user32 gdi32 winmm)

set(KESTRIN_RESOURCES ${CMAKE_SOURCE_DIR}/app/Kestrin.rc)
add_executable(Kestrin WIN32 ${CMAKE_SOURCE_DIR}/app/WinMain.cpp ${KESTRIN_RESOURCES})
set_target_properties(Kestrin PROPERTIES OUTPUT_NAME Kestrin SUFFIX .scr)
target_link_libraries(Kestrin PRIVATE kestrin_host kestrin_win32)
target_link_options(Kestrin PRIVATE -static -static-libgcc -static-libstdc++ -s)
target_include_directories(Kestrin PRIVATE $<$<COMPILE_LANGUAGE:RC>:${CMAKE_SOURCE_DIR}/assets>)
set_source_files_properties(${KESTRIN_RESOURCES} PROPERTIES COMPILE_DEFINITIONS
  "KESTRIN_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};KESTRIN_VERSION_MINOR=${PROJECT_VERSION_MINOR};KESTRIN_VERSION_PATCH=${PROJECT_VERSION_PATCH};KESTRIN_VERSION_TEXT=${PROJECT_VERSION}")
set_property(SOURCE ${KESTRIN_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/assets/kestrin.ico)
# Small Windows programs that the end-to-end tests run beside Kestrin.scr; none of them ships.
file(GLOB KESTRIN_E2E_PROGRAMS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/programs/*.cpp)
foreach(source ${KESTRIN_E2E_PROGRAMS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++ -s)
endforeach()
