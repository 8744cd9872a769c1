#pragma once
// The roots of the engine classes. Listable classes keep every live instance in a per-class list,
// oldest first, so that a back end can walk them to release and rebuild device resources.

namespace detail {
class KListLinks;
}

class KObjectBase {
public:
    virtual ~KObjectBase() = default;
};

class KObjectListable : public KObjectBase {
public:
    KObjectListable* newerInList() const { return newer_; }
    KObjectListable* olderInList() const { return older_; }

private:
    template <class T>
    friend class KList;
    KObjectListable* newer_ = nullptr;
    KObjectListable* older_ = nullptr;
};

// The static instance list of one listable class. The concrete class links itself in its
// constructor and unlinks itself in its destructor; the list owns nothing.
template <class T>
class KList {
public:
    static KList& instance()
    {
        static KList list;
        return list;
    }

    void link(T* object)
    {
        KObjectListable* node = object;
        node->older_ = newest_;
        node->newer_ = nullptr;
        if (newest_)
            newest_->newer_ = node;
        else
            oldest_ = node;
        newest_ = node;
        ++count_;
    }

    void unlink(T* object)
    {
        KObjectListable* node = object;
        if (node->older_)
            node->older_->newer_ = node->newer_;
        else if (oldest_ == node)
            oldest_ = node->newer_;
        if (node->newer_)
            node->newer_->older_ = node->older_;
        else if (newest_ == node)
            newest_ = node->older_;
        node->newer_ = node->older_ = nullptr;
        --count_;
    }

    int count() const { return count_; }
    T* oldest() const { return static_cast<T*>(oldest_); }
    T* newest() const { return static_cast<T*>(newest_); }
    static T* newerThan(T* object) { return static_cast<T*>(static_cast<KObjectListable*>(object)->newer_); }

    // Visits from the oldest to the newest; the visitor may destroy the object it is given.
    template <class Visitor>
    void forEach(Visitor&& visit)
    {
        for (KObjectListable* node = oldest_; node;) {
            KObjectListable* next = node->newer_;
            visit(static_cast<T*>(node));
            node = next;
        }
    }

private:
    KList() = default;
    int count_ = 0;
    KObjectListable* oldest_ = nullptr;
    KObjectListable* newest_ = nullptr;
};
