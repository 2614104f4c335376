# Each layer sees the layers below it and nothing above or beside: a table of includes that must compile
# and includes that must not. Each check builds one file against one layer's headers.
set(KESTRIN_LAYERING_CHECKS
  # name                          layer             header                            compiles
  "toolkit_sees_platform          kestrin_toolkit   platform/Platform.h               YES"
  "toolkit_sees_not_engine        kestrin_toolkit   engine/Module1.h                  NO"
  "toolkit_sees_not_host          kestrin_toolkit   host/Form1.h                      NO"
  "platform_sees_not_toolkit      kestrin_platform  toolkit/Form.h                    NO"
  "platform_sees_not_headless     kestrin_platform  platform/headless/HeadlessPlatform.h NO"
  "engine_sees_toolkit            kestrin_engine    toolkit/Form.h                    YES"
  "engine_sees_not_host           kestrin_engine    host/Form1.h                      NO"
  "host_sees_engine_and_assets    kestrin_host      assets/Pictures.h                 YES"
  "host_sees_not_headless         kestrin_host      platform/headless/HeadlessPlatform.h NO"
  "assets_see_not_toolkit         kestrin_assets    toolkit/Picture.h                 NO")
foreach(check ${KESTRIN_LAYERING_CHECKS})
  separate_arguments(fields UNIX_COMMAND "${check}")
  list(GET fields 0 name)
  list(GET fields 1 layer)
  list(GET fields 2 header)
  list(GET fields 3 compiles)
  add_library(layering_${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layering/IncludeOne.cpp)
  target_link_libraries(layering_${name} PRIVATE ${layer})
  target_compile_definitions(layering_${name} PRIVATE KESTRIN_HEADER="${header}")
  add_test(NAME layering.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layering_${name})
  set_tests_properties(layering.${name} PROPERTIES RESOURCE_LOCK build_tree)
  if(compiles STREQUAL "NO")
    set_tests_properties(layering.${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()
