/** Stands in for a module whose view has not been built yet: its label and nothing else. */
export function PlaceholderView({ label }: { label: string }) {
  return (
    <div className="h-full w-full overflow-y-auto p-6">
      <h2 className="text-lg font-bold text-text-primary">{label}</h2>
    </div>
  );
}
