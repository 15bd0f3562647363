interface Props {
  raUm: number;
  rthUm: number;
  y: (valueUm: number) => number;
  left: number;
  right: number;
}

/** Ra and Rth as dashed horizontal lines, each labelled inside the plot at its top right. */
export function ReferenceLines({ raUm, rthUm, y, left, right }: Props) {
  const lines = [
    { value: raUm, color: 'var(--accent-green)', dashes: '4 4', label: `Ra: ${raUm.toFixed(2)} µm` },
    { value: rthUm, color: 'var(--accent-red)', dashes: '2 2', label: `Rth/Rz: ${rthUm.toFixed(2)} µm` },
  ];
  return (
    <g>
      {lines.map((line) => (
        <g key={line.label}>
          <line
            x1={left}
            x2={right}
            y1={y(line.value)}
            y2={y(line.value)}
            stroke={line.color}
            strokeWidth={1.5}
            strokeDasharray={line.dashes}
          />
          <text x={right - 5} y={y(line.value) + 13} textAnchor="end" fill={line.color} fontSize={10}>
            {line.label}
          </text>
        </g>
      ))}
    </g>
  );
}
