// The embedded resources live in this library; nothing else to do here.
namespace assets {
int anchor()
{
    return 0;
}
}  // namespace assets
