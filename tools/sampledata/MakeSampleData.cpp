// Writes a small sample of the game's data into a program folder: every topic registered in this
// program (one source file each) writes its files and adds to the shared lists, which are written
// last.
//
// A new topic is a new file here: a function `void write...(SampleTree&)` that writes its files
// through the tree (labelled pictures, texts, sounds) and adds its manifest groups, strings and
// sound effects to the tree's shared lists, registered with
// `const SampleTopicRegistration kName(rank, "name", function);`.
//
// Usage: make_sample_data <program folder> <outline font file> [<test program folder>]

#include "tools/sampledata/SampleTree.h"

#include <algorithm>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        sampledata::fail("usage: make_sample_data <program folder> <outline font file> [<test program folder>]");
    sampledata::SampleTree tree(argv[1], argc == 4 ? argv[3] : "", argv[2]);
    std::vector<sampledata::RegisteredTopic> topics = sampledata::registeredTopics();
    std::stable_sort(topics.begin(), topics.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    for (const sampledata::RegisteredTopic& topic : topics)
        topic.topic(tree);
    tree.finish();
    return 0;
}
