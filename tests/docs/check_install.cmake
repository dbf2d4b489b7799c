# Installs the build into PREFIX and checks that every file a desktop and the
# guide button look for is where they look.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file
    bin/kavalto
    bin/kavalto-cli
    share/applications/kavalto.desktop
    share/icons/hicolor/256x256/apps/kavalto.png
    "share/kavalto/Kavalto Brukerveiledning.pdf"
    share/doc/kavalto/examples/demo-pameldinger.vhx
    share/doc/kavalto/examples/demo-pameldinger-oppdatert.vhx
    share/doc/kavalto/examples/demo-ring2.agr)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "${file} is not installed")
  endif()
endforeach()
# The menu entry starts the installed program and shows the installed icon.
file(READ "${PREFIX}/share/applications/kavalto.desktop" entry)
foreach(line "Exec=kavalto" "Icon=kavalto")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "kavalto.desktop has no line ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
