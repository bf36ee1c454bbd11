# The registry of every exported class: the monkey walks it, and so does the
# idle census among the benchmarks, which may be built without the tests.
if(NOT TARGET tessera_registry)
  file(GLOB MONKEY_REGISTRY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/registry*.cpp
       ${CMAKE_CURRENT_LIST_DIR}/registry.h ${CMAKE_CURRENT_LIST_DIR}/values.h)
  add_library(tessera_registry STATIC ${MONKEY_REGISTRY_SOURCES})
  tessera_target_defaults(tessera_registry)
  target_include_directories(tessera_registry PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(tessera_registry PUBLIC tessera)
endif()
