// Addresses for the desktop's own programs (a new mail message). In the host they go through its
// hand-over channel, which says whether a program took the address; in a plain browser through
// window.open, whose outcome the page cannot know.

/** What became of a hand-over: a desktop program took the address, or none did and `reason` says why. */
export type HandoffOutcome = { opened: true } | { opened: false; reason: string };

/** The desktop host's hand-over channel, placed into the page by the host before the page starts. */
interface HostHandoff {
  open(address: string): Promise<HandoffOutcome>;
}

function hostHandoff(): HostHandoff | undefined {
  return (window as { meridexHandoff?: HostHandoff }).meridexHandoff;
}

/** Hands the address to the desktop's default program for it. */
export function openOnDesktop(address: string): Promise<HandoffOutcome> {
  const host = hostHandoff();
  if (host) return host.open(address);
  window.open(address, '_blank');
  return Promise.resolve({ opened: true });
}
