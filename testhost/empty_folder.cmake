# cmake -DFOLDER=<folder> -P empty_folder.cmake: leaves FOLDER there and empty.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
