# cmake -DFROM=<build folder> -DTO=<build folder> -DFOLDERS=<name>,<name>... -DEXECUTABLES=<name>,<name>... -P CopyProgramData.cmake
# Copies the data of program folders that another build of the same checkout wrote: everything in
# each folder except the programs (the game, its message-box program), which each build links for
# itself.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" EXECUTABLES "${EXECUTABLES}")
foreach(folder ${FOLDERS})
  if(NOT IS_DIRECTORY "${FROM}/${folder}")
    message(FATAL_ERROR "${FROM}/${folder} is not a program folder: build that tree's sample_data first")
  endif()
  file(GLOB entries LIST_DIRECTORIES true "${FROM}/${folder}/*")
  foreach(entry ${entries})
    get_filename_component(name "${entry}" NAME)
    if(NOT name IN_LIST EXECUTABLES)
      file(COPY "${entry}" DESTINATION "${TO}/${folder}")
    endif()
  endforeach()
endforeach()
