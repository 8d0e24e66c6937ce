# Whether a floor of the house can include a header: each case compiles a
# line that includes it with only the floor's own view of the headers, as
# the floor's sources are built, and says whether it must build.
# Run as: cmake -DCOMPILER=... -DVIEWS=<build>/floors -DWORK=<dir> -P floors_test.cmake
set(cases
  "surface_path_draw|form/Form1.h|builds"
  "surface_path_draw|window/Layout.h|refused"
  "surface_path_form|draw/Axes.h|refused"
  "surface_path_scene|form/Form1.h|refused"
  "surface_path_window|net/Unfold.h|builds"
  "surface_path_window|solids/MenuExercise.h|refused"
  "surface_path_box|solids/MenuExercise.h|builds"
  "surface_path_box|cone/Exercise.h|refused"
  "surface_path_box|lesson/Lesson.h|refused"
  "surface_path_solids|window/Layout.h|builds"
  "surface_path_solids|lesson/Lesson.h|refused"
  "surface_path_cone|solids/SolidExercise.h|builds"
  "surface_path_cone|cylinder/Exercise.h|refused"
  "surface_path_lesson|solids/Exercise.h|builds"
  "surface_path_lesson|program/Events.h|refused"
  "surface_path_lesson|cone/Exercise.h|refused"
  "surface_path_tasklink|form/Form1.h|refused"
  "surface_path_program|cone/Exercise.h|builds"
  "surface_path_program|qt/QtForm1.h|refused"
)
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 floor)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  set(probe ${WORK}/probe.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${VIEWS}/${floor} ${probe}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(result EQUAL 0)
    set(got builds)
  elseif(errors MATCHES "${header}: No such file")
    set(got refused)
  else()
    set(got "broken: ${errors}")
  endif()
  if(NOT got STREQUAL expected)
    string(APPEND failures "\n  ${floor} including ${header}: ${got}, expected ${expected}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "floors that see what they should not, or miss what they need:${failures}")
endif()
