# The program remote itself: its start-up and end, remote.par, the idle loop
# with the menu bar, the menus and the dispatch of their items, and the entry
# points of the operations that are not built yet (noch_nicht.cpp).
add_library(remote_program
  ${CMAKE_CURRENT_LIST_DIR}/ablauf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/noch_nicht.cpp
)
target_include_directories(remote_program PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(remote_program PUBLIC
  remote_konfig remote_sicherung remote_modellmenue remote_screens remote_transfer remote_store remote_link shared platform)
foreach(lib remote_service)
  if(TARGET ${lib})
    target_link_libraries(remote_program PUBLIC ${lib})
  endif()
endforeach()

add_executable(remote_exe ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(remote_exe PRIVATE remote_program)
z_program(remote_exe remote.ovl)
