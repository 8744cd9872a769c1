# cmake -DFROM=<build folder> -DTO=<build folder> -DFOLDERS=<name>,<name>... -DEXECUTABLE=<name> -P CopyProgramData.cmake
# Copies the data of program folders that another build of the same checkout wrote: everything in
# each folder except the game's executable, which each build links for itself.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
foreach(folder ${FOLDERS})
  if(NOT IS_DIRECTORY "${FROM}/${folder}")
    message(FATAL_ERROR "${FROM}/${folder} is not a program folder: build that tree's sample_data first")
  endif()
  file(GLOB entries LIST_DIRECTORIES true "${FROM}/${folder}/*")
  foreach(entry ${entries})
    get_filename_component(name "${entry}" NAME)
    if(NOT name STREQUAL EXECUTABLE)
      file(COPY "${entry}" DESTINATION "${TO}/${folder}")
    endif()
  endforeach()
endforeach()
